// What a load, save, flush or removal of a file came to. Callers compare
// with a named value, so a success cannot be read as a failure.
#pragma once

enum class [[nodiscard]] FileResult {
    Done,      // the file was read, written or removed
    Failed,    // it was not; the function's error text says why
    Cancelled, // the user left the file dialog: nothing was done
};
