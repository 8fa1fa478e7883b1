#pragma once

#include "base/Json.h"
#include "protocol/FieldValue.h"

namespace Tessal {

/// A game well under way: some 16 kB of JSON inside one text, which differs throughout from one save to the next.
inline Json GameDocument(int revision) {
    Json cards = Json::array();
    for (int id = 0; id < 300; ++id) {
        cards.push_back({{"id", id}, {"level", (id + revision) % 7}, {"inDeck", id % 3 == 0}, {"seen", revision}});
    }
    return {{"vodizoGame", DumpJson({{"cards", cards}})},
            {"curGameId", 0},
            {"curSfxVolume", 0.5},
            {"timestamp", FieldValue::ServerTimestamp()}};
}

}  // namespace Tessal
