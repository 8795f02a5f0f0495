/// The three numbers that a login response may tune. They last as long as the app.
#pragma once

namespace zelk {

class Constants {
public:
    /// Events in one analytics batch.
    static int LogBatchSize();
    /// Seconds between score submissions.
    static int DelayTimeSendScore();
    /// Seconds of play between real-play-time events; 0 turns them off.
    static int DelaySendTimePlay();

    // A value that is not above 0 keeps the current one.
    static void SetLogBatchSize(int value);
    static void SetDelayTimeSendScore(int value);
    static void SetDelaySendTimePlay(int value);
};

} // namespace zelk
