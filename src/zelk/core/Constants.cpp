/*
 * Reads and writes the tunable numbers in one record obtained from AppLocal, so a value set here
 * is what the getters return next.
 */
#include "zelk/core/Constants.h"

#include "engine/AppLocal.h"

namespace zelk {
namespace {

struct Tunables {
    int logBatchSize = 10;
    int delayTimeSendScore = 20;
    int delaySendTimePlay = 0;
};

Tunables& Values() {
    return engine::AppLocal<Tunables>();
}

} // namespace

int Constants::LogBatchSize() {
    return Values().logBatchSize;
}
int Constants::DelayTimeSendScore() {
    return Values().delayTimeSendScore;
}
int Constants::DelaySendTimePlay() {
    return Values().delaySendTimePlay;
}

void Constants::SetLogBatchSize(int value) {
    if (value > 0) Values().logBatchSize = value;
}

void Constants::SetDelayTimeSendScore(int value) {
    if (value > 0) Values().delayTimeSendScore = value;
}

// Zero is ignored here too, so the starting 0 cannot be restored: after 30, passing 0 leaves 30.
void Constants::SetDelaySendTimePlay(int value) {
    if (value > 0) Values().delaySendTimePlay = value;
}

} // namespace zelk
