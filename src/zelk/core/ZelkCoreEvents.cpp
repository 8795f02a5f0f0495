// The core's two event queues. There is no retry timer: events that were put back leave with the next send.
#include "zelk/core/ZelkCoreBase.h"

namespace zelk {

void ZelkCoreBase::AddLogRequestToQueue(EventItem event) {
    // Queued whether or not there is a login; events from before it leave when ProcessLoginInfo
    // sends both queues.
    requestQueue.Enqueue(std::move(event));
    if (IsLoggedIn()) SendEventQueue();
}

void ZelkCoreBase::AddLogRequestNowToQueue(EventItem event) {
    requestQueueSendNowBackgroundThread.Enqueue(std::move(event));
    if (IsLoggedIn()) SendEventQueueNow();
}

void ZelkCoreBase::SendEventQueue() {
    // Tested before anything is taken, so without tracking or a network the events stay in the
    // queue.
    if (!isAllowTracking || !IsOnline()) return;
    // With a batch size of 10 and 25 events waiting, two batches leave as separate jobs and 5
    // events stay for a later send or for FlushEventQueues.
    for (EventBatch& batch : requestQueue.TakeBatches(Constants::LogBatchSize())) {
        // The request is made here on the main thread, because its URL depends on a setting that
        // sender threads must not read.
        senders.Run([this, request = EventRequest(), batch = std::move(batch)]() mutable {
            SendEventBatchBackgroundThread(std::move(request), std::move(batch));
        });
    }
}

void ZelkCoreBase::SendEventQueueNow() {
    if (!isAllowTracking || !IsOnline()) return;
    // Takes whatever is there, even a single event, where SendEventQueue holds out for full
    // batches.
    EventBatch batch = requestQueueSendNowBackgroundThread.TakeAll();
    if (batch.empty()) return;
    senders.Run([this, request = EventRequest(), batch = std::move(batch)]() mutable {
        SendEventNowBackgroundThread(std::move(request), std::move(batch));
    });
}

/// One sender does both in turn, since no frame runs in the background to start the second.
void ZelkCoreBase::FlushEventQueues() {
    if (!isAllowTracking || !IsOnline()) return;
    // The queues are emptied only when the job runs, so events added until then go along. Both
    // calls get their own copy of the request.
    senders.Run([this, request = EventRequest()] {
        SendAllEventQueueNow(request);
        SendAllEventQueue(request);
    });
}

/// Without its body, which the sender encodes.
RequestInfo ZelkCoreBase::EventRequest() const {
    return {DomainHelper::GetLogEventUrl(requestContentType), "POST"};
}

void ZelkCoreBase::SendAllEventQueue(RequestInfo request) {
    SendEventBatchBackgroundThread(std::move(request), requestQueue.TakeAll());
}

void ZelkCoreBase::SendAllEventQueueNow(RequestInfo request) {
    SendEventNowBackgroundThread(std::move(request), requestQueueSendNowBackgroundThread.TakeAll());
}

void ZelkCoreBase::SendEventBatchBackgroundThread(RequestInfo request, EventBatch batch) {
    SendEvents(std::move(request), std::move(batch), requestQueue);
}

void ZelkCoreBase::SendEventNowBackgroundThread(RequestInfo request, EventBatch batch) {
    SendEvents(std::move(request), std::move(batch), requestQueueSendNowBackgroundThread);
}

void ZelkCoreBase::SendEvents(RequestInfo request, EventBatch batch, EventQueue& home) {
    if (batch.empty()) return;
    GetRequestResolver().Resolve(request, batch);
    // Fetch calls back, if at all, before it returns, so the batch can be captured by reference.
    // After a failure it goes back to the queue it came from.
    Fetch(std::move(request), [&] { home.PutBack(std::move(batch)); });
}

} // namespace zelk
