// A first-in first-out queue with one lock. Count followed by Dequeue is safe only while one thread dequeues.
#pragma once

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace saltmarrow::tolvane {

// The mutex makes the queue neither copyable nor movable, so share it by reference or pointer.
template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;

    // Works without a copy or move because the returned object is constructed directly in the
    // caller's variable. The first element of the array is the first to be dequeued.
    static ConcurrentQueue InitFromArray(const std::vector<T>& initValues) { return ConcurrentQueue(initValues); }

    int Count() const
    {
        const std::scoped_lock lock(syncLock);
        return static_cast<int>(queue.size());
    }

    void Enqueue(T item)
    {
        const std::scoped_lock lock(syncLock);
        queue.push_back(std::move(item));
    }

    T Dequeue()
    {
        const std::scoped_lock lock(syncLock);
        ThrowIfEmpty();
        // Taken out before pop_front, which destroys the element.
        T head = std::move(queue.front());
        queue.pop_front();
        return head;
    }

    // Returns a copy, because a reference would outlast the lock.
    T Peek() const
    {
        const std::scoped_lock lock(syncLock);
        ThrowIfEmpty();
        return queue.front();
    }

    void Clear()
    {
        const std::scoped_lock lock(syncLock);
        queue.clear();
    }

    std::vector<T> CopyToArray() const
    {
        const std::scoped_lock lock(syncLock);
        return {queue.begin(), queue.end()};
    }

private:
    explicit ConcurrentQueue(const std::vector<T>& items) : queue(items.begin(), items.end()) {}

    // The caller must already hold syncLock. Locking here again would be undefined, as std::mutex
    // is not recursive.
    void ThrowIfEmpty() const
    {
        if (queue.empty())
            throw std::out_of_range("Queue empty.");
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex syncLock;
    std::deque<T> queue;
};

} // namespace saltmarrow::tolvane
