/*
 * Runs queued jobs one at a time on its own thread: post() appends under the mutex and wakes
 * run(), which takes from the front and signals waitIdle() once the queue is empty.
 */
#include "platform/desktop/recording/encoder_thread.h"

namespace engine {

EncoderThread::EncoderThread() : thread_([this] { run(); }) {}

EncoderThread::~EncoderThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void EncoderThread::post(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void EncoderThread::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough, since run() removes a job before running it.
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void EncoderThread::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to do
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        // Unlocked during the job, so post() need not wait for it and a job may itself post.
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
