// A few threads that share a loop over the bodies of an integration (or
// over the work of a block's perturbers): each takes a fixed slice, so the
// figures do not depend on the number of threads. The work given to Run
// must touch nothing but its own slice; of the library, only the analytic
// theories' positions (whose caches are kept per thread), never the JPL
// file.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class BodySumWorkers {
public:
    // threads counts the calling thread; 0 takes the machine's cores.
    explicit BodySumWorkers(int threads);
    ~BodySumWorkers();
    BodySumWorkers(const BodySumWorkers&) = delete;
    BodySumWorkers& operator=(const BodySumWorkers&) = delete;

    int Threads() const { return slices_; }

    // Calls work(begin, end) over slices covering 0 .. count - 1, one per
    // thread (the caller's among them), and returns when all are done.
    void Run(int count, const std::function<void(int, int)>& work);

private:
    void Serve(int slice);

    int slices_ = 1;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const std::function<void(int, int)>* work_ = nullptr;
    int count_ = 0;
    int pending_ = 0;
    long long generation_ = 0;
    bool stopping_ = false;
};

// work(begin, end) over 0 .. count - 1: shared among the workers, or on the
// calling thread alone when there are none.
void RunSlices(BodySumWorkers* workers, int count, const std::function<void(int, int)>& work);
