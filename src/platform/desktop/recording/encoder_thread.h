#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The recorder's one worker: runs posted jobs one after another, in the order they were posted, off
// the game thread. Jobs talk back only through state their poster guards itself.
class EncoderThread {
public:
    using Job = std::function<void()>;

    EncoderThread();
    // Runs every job still queued, then ends the thread.
    ~EncoderThread();
    EncoderThread(const EncoderThread&) = delete;
    EncoderThread& operator=(const EncoderThread&) = delete;

    void post(Job job);
    // Blocks until every job posted so far has run. For shutdown and tests, never a frame.
    void waitIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool running_ = false;  // a job is being run
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
