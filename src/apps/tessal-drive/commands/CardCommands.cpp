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
        App::CurCardAdventure()->cardLibrary->AddCard(Definitions::Get<PlayerCardData>(name).id);
    }
}

const Command commands[] = {
    {"card-menu", "Opens the card menu, in any scene", OpenCardMenu},
    {"give-cards CARD...", "Adds cards to the library, by their definitions' names", GiveCards},
};

}  // namespace
}  // namespace Tessal::Drive
