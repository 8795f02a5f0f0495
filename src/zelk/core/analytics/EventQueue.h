/// Events waiting to be sent, oldest first. Safe on any thread; the lock is held only to move events in or out.
#pragma once

#include "zelk/core/model/EventItem.h"

#include <deque>
#include <mutex>

namespace zelk {

class EventQueue {
public:
    void Enqueue(EventItem event);
    /// Returns the events of a failed request to the tail.
    void PutBack(EventBatch batch);

    std::size_t Size() const;
    /// The full batches that are waiting now; the remainder stays.
    std::vector<EventBatch> TakeBatches(std::size_t batchSize);
    EventBatch TakeAll();

private:
    EventBatch TakeFront(std::size_t count);

    mutable std::mutex mutex;
    std::deque<EventItem> events;
};

} // namespace zelk
