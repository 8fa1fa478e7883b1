/*
 * Script commands that open the card menu, add cards to the library and replace the deck.
 * Definitions are looked up by name, but the library is addressed by their ids. The deck shares
 * its card states with the library instead of holding copies.
 */
#include <algorithm>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/collection/CardMenu.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal::Drive {
namespace {

void OpenCardMenu(Session& session, const Arguments&) {
    session.Start();
    Instantiate<CardMenu>(App::OverlayParent())->Initialize();
}

void GiveCards(Session& session, const Arguments& args) {
    session.Start();
    for (const std::string& name : args) {
        // A name given twice is added twice.
        App::CurCardAdventure()->cardLibrary->AddCard(Definitions::Get<PlayerCardData>(name).id);
    }
}

/// The deck becomes those cards, in that order, each a copy of the library's or a new one.
void SetDeck(Session& session, const Arguments& args) {
    session.Start();
    if (!App::CurCardAdventure()) Fail("No adventure is loaded: use story first");
    CardLibrary& library = *App::CurCardAdventure()->cardLibrary;
    CardStates cards;
    for (const std::string& name : args) {
        const int id = Definitions::Get<PlayerCardData>(name).id;
        // Copies are told apart by pointer, so one copy cannot fill two places in the deck. With a
        // single copy in the library, "deck A A" takes that copy for the first A and adds a new
        // one for the second.
        const auto unused = [&](const std::shared_ptr<CardState>& copy) {
            return copy->id == id && std::ranges::find(cards, copy) == cards.end();
        };
        const auto owned = std::ranges::find_if(library.allCards, unused);
        cards.push_back(owned != library.allCards.end() ? *owned : library.AddCard(id));
    }
    // The deck is replaced in one go, after all names have been resolved.
    library.deck->Reset(std::move(cards));
}

const Command commands[] = {
    {"card-menu", "Opens the card menu, in any scene", OpenCardMenu},
    {"give-cards CARD...", "Adds cards to the library, by their definitions' names", GiveCards},
    {"deck CARD...", "Makes the deck those cards, by their definitions' names, adding to the library what it lacks",
     SetDeck},
};

}  // namespace
}  // namespace Tessal::Drive
