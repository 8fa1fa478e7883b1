/*
 * Keeps a shared list of tickers: SetTicking adds to it, and TickAll calls those switched on and
 * drops those switched off or gone.
 */
#include "base/Log.h"
#include "engine/scene/Items.h"

namespace Tessal {
namespace {

std::vector<Ref<Ticker>> tickers;

}  // namespace

void Ticker::SetTicking(bool on) {
    ticking = on;
    if (on && !std::exchange(listed, true)) tickers.emplace_back(this);
}

void Ticker::TickAll() {
    // A Tick may add tickers. They wait for the next round, and indexing survives the list's
    // reallocation.
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        if (Ticker* ticker = tickers[i].Get(); ticker && ticker->ticking) Log::Guarded([&] { ticker->Tick(); });
    }
    // Clearing `listed` lets SetTicking add a dropped ticker again.
    std::erase_if(tickers, [](const Ref<Ticker>& ticker) { return !ticker || !(ticker->listed = ticker->ticking); });
}

}  // namespace Tessal
