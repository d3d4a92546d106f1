/*
 * Shares a loop over count items among a fixed pool: the caller runs slice 0 and each helper
 * thread always runs its own slice index, woken by a generation counter under one mutex. Run
 * publishes the work, the count and the number of pending helpers, does its own slice, then waits
 * until every helper has finished; the destructor sets stopping_ and joins.
 */
#include "minorplanets/integration/body_sum_workers.h"

namespace {

int SliceBound(int count, int slice, int slices)
{
    // The 64-bit product cannot overflow; count 10 over 3 slices gives bounds 0, 3, 6, 10.
    return static_cast<int>(static_cast<long long>(count) * slice / slices);
}

}  // namespace

BodySumWorkers::BodySumWorkers(int threads)
{
    // hardware_concurrency may return 0, which leaves one slice.
    if (threads <= 0)
        threads = static_cast<int>(std::thread::hardware_concurrency());
    slices_ = threads < 1 ? 1 : threads;
    for (int slice = 1; slice < slices_; ++slice)
        threads_.emplace_back([this, slice] { Serve(slice); });
}

BodySumWorkers::~BodySumWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void BodySumWorkers::Run(int count, const std::function<void(int, int)>& work)
{
    const int slices = Threads();
    // With one slice the work runs inline, without locking.
    if (slices == 1) {
        work(0, count);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        pending_ = slices - 1;
        ++generation_;
    }
    started_.notify_all();
    work(0, SliceBound(count, 1, slices));
    std::unique_lock<std::mutex> lock(mutex_);
    // Run returns only after every helper has finished, since work is a reference to the caller's
    // function.
    finished_.wait(lock, [this] { return pending_ == 0; });
    work_ = nullptr;
}

void BodySumWorkers::Serve(int slice)
{
    // seen holds the last generation served, so each helper runs every Run once and a spurious
    // wake-up waits again.
    long long seen = 0;
    const int slices = Threads();
    for (;;) {
        const std::function<void(int, int)>* work = nullptr;
        int count = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            started_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
            work = work_;
            count = count_;
        }
        (*work)(SliceBound(count, slice, slices), SliceBound(count, slice + 1, slices));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The last helper to finish wakes Run.
            if (--pending_ == 0)
                finished_.notify_one();
        }
    }
}

void RunSlices(BodySumWorkers* workers, int count, const std::function<void(int, int)>& work)
{
    if (workers)
        workers->Run(count, work);
    else
        work(0, count);
}
