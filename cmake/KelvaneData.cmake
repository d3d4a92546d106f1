# Third-party data packages (theory coefficients, tables) are fetched by
# scripts/install-deps into a cache folder outside the source tree and
# checked against the hashes in scripts/third-party.lock. The build unpacks
# them into the build tree; nothing fetched is ever committed.
#
# kelvane_third_party(<name> <version> <out-var>) sets <out-var> to the folder
# holding the unpacked package (its "package/" folder for npm tarballs).

if(DEFINED ENV{KELVANE_CACHE})
    set(KELVANE_CACHE_DEFAULT "$ENV{KELVANE_CACHE}")
else()
    set(KELVANE_CACHE_DEFAULT "$ENV{HOME}/.cache/kelvane")
endif()
set(KELVANE_CACHE "${KELVANE_CACHE_DEFAULT}" CACHE PATH "Folder of fetched third-party packages")

# The hash recorded in scripts/third-party.lock for <key> <version>.
function(kelvane_locked_hash key version out_var)
    # Versions such as 1.45+ds-2 hold characters special in a pattern.
    string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" key_pattern "${key}")
    string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" version_pattern "${version}")
    file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/third-party.lock lock_lines REGEX "^${key_pattern} ${version_pattern} ")
    if(NOT lock_lines)
        message(FATAL_ERROR "${key} ${version} is not listed in scripts/third-party.lock")
    endif()
    list(GET lock_lines 0 line)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 2 hash)
    set(${out_var} "${hash}" PARENT_SCOPE)
endfunction()

function(kelvane_third_party name version out_var)
    kelvane_locked_hash(${name} ${version} expected_hash)
    set(archive "${KELVANE_CACHE}/${name}-${version}.tgz")
    if(NOT EXISTS "${archive}")
        message(FATAL_ERROR "${archive} is missing: run scripts/install-deps first")
    endif()
    file(SHA256 "${archive}" actual_hash)
    if(NOT actual_hash STREQUAL expected_hash)
        message(FATAL_ERROR "${archive} does not match the hash in scripts/third-party.lock")
    endif()
    set(dest "${CMAKE_BINARY_DIR}/third_party/${name}-${version}")
    if(NOT EXISTS "${dest}/.unpacked-${actual_hash}")
        file(REMOVE_RECURSE "${dest}")
        file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${dest}")
        file(WRITE "${dest}/.unpacked-${actual_hash}" "")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${archive}")
    set(${out_var} "${dest}/package" PARENT_SCOPE)
endfunction()

# kelvane_deb_data(<package> <version> <out-var>) sets <out-var> to the
# cache folder holding the files scripts/install-deps extracted from that
# Debian package, once it checked the .deb against scripts/third-party.lock.
function(kelvane_deb_data package version out_var)
    kelvane_locked_hash(deb:${package} ${version} expected_hash)
    set(dir "${KELVANE_CACHE}/${package}-${version}")
    if(NOT EXISTS "${dir}/.checked-${expected_hash}")
        message(FATAL_ERROR "${dir} is missing or unchecked: run scripts/install-deps first")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${dir}/.checked-${expected_hash}")
    set(${out_var} "${dir}" PARENT_SCOPE)
endfunction()
