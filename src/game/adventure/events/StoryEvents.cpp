// The story events that a route's pool deals out on its Event nodes.

#include <fmt/format.h>

#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/OmenData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/core/events/AdventureEvents.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"

namespace Tessal {
namespace {

using Enemies = std::vector<const EnemyData*>;

// Rolls afresh on each call, so callers that need the result twice must store it. The comparison
// includes the limit: with a share of 0.4, a roll of 0.4 succeeds and 0.41 fails.
bool Chance(float share) {
    return Random::Value() <= share;
}

// Takes a fraction such as 0.1 and gives the matching points as text. It is used for labels; the
// same fraction goes unconverted to AddHealth and LoseHealth, so a setting must not be written in
// points.
std::string Health(float percent) {
    return std::to_string(EventContentBase::GetAbsoluteHealthValue(percent));
}

}  // namespace

// ---- Altar of the Beast

class AltarEvent : public EventContentBase {
public:
    AltarEvent() { Bind("GetOmen", &AltarEvent::GetOmen); }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Altar Of The Beast");
        // Counted once, when the event opens. The label and the button both read this copy, so
        // they agree with each other, and the shown quantity does not drop when GetOmen spends an
        // offering.
        numOfferings = Bag().GetNumOfferings();
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "offering") return {"Leave an offering", fmt::format("Quantity: {}", numOfferings)};
        if (tag == "offering-complete") return {"Receive omen", ""};
        return {"Walk away", ""};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "offering") {
            return "You lay your offering on the stone. A sharp gust tears through the clearing and every candle "
                   "gutters "
                   "at once. Then, quiet. The forest seems to breathe out: you may pass.";
        }
        return "Moss-eaten steps climb to an altar, heaped with bread, ribbons and copper coins. The villagers leave "
               "them here to keep the beast of the woods content. The air is tight, as though something is watching "
               "to see what you will leave.";
    }

    // Blocks just the "offering" choice, and only at a count of zero. Every other tag stays open,
    // so a player with nothing to give can still walk away.
    bool GetInteractability(const std::string& tag) const override { return tag != "offering" || numOfferings > 0; }

    // Announces the offering, then shows one omen picked at random from the configured list. The
    // offering is spent here, when the omen is received, and not when the player first chooses to
    // leave one. The list needs at least one entry for there to be something to pick.
    void GetOmen() {
        AdventureEvents::FireOfferingGiven();
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotOmenContent(Random::Pick(*omens));
        banner->StartContent();
        SetNodeCompleteAndClose(false);
        Bag().RemoveOffering();
    }

private:
    Setting<std::vector<const OmenData*>> omens{this, "omens"};
    int numOfferings = 0;
};

// ---- Barking Up The Wrong Tree

class BarkingUpTheWrongTreeEvent : public EventContentBase {
public:
    BarkingUpTheWrongTreeEvent() { Bind("Fight", &BarkingUpTheWrongTreeEvent::Fight); }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Barking Up The Wrong Tree");
    }
    Texts GetOptionText(const std::string&) const override { return {"Prepare for battle", ""}; }
    std::string GetDescription(const std::string&) const override {
        return "A Gnarling squats in the path, all knots and bad temper. You toss a rock into the bushes to distract "
               "it. The rock hits a branch, bounces off a stump, and smacks it right between the eyes.";
    }

    // StartBattle takes a list of enemies, so the braces wrap the single configured enemy in a
    // list of one.
    void Fight() { StartBattle({enemy}); }

private:
    Setting<const EnemyData*> enemy{this, "enemy"};
};

// ---- Barricade Blues

class BarricadeBluesEvent : public EventContentBase {
public:
    BarricadeBluesEvent() {
        Bind("HelpComplete", &BarricadeBluesEvent::HelpComplete);
        Bind("LeaveComplete", &BarricadeBluesEvent::LeaveComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Barricade Blues"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "help") {
            // The label and GetInteractability both go through EnoughLumber, so the button is
            // disabled exactly when the text says there is not enough.
            return {"Help them build it",
                    EnoughLumber() ? fmt::format("Spend {} Slumber Lumber", *numLumber) : "Not enough lumber"};
        }
        if (tag == "leave") return {"Suggest they abandon it", fmt::format("Gain {} Slumber Lumber", *numLumber)};
        if (tag == "help-complete") return {"Gain Valor omen", ""};
        if (tag == "leave-complete") return {"Lose some health", ""};
        return {};
    }

    // The tag is the name of the panel being shown. "help" and "leave" tell what came of the
    // choice, and anything else gets the opening scene.
    std::string GetDescription(const std::string& tag) const override {
        if (tag == "help") {
            return "Board by board the wall goes up. The ranger claps you both on the back, calls you heroes, and "
                   "starts a battle hymn that everyone else pretends to know. You leave humming it.";
        }
        if (tag == "leave") {
            return "The rangers grumble, then agree to fall back to a better spot. You help pull the boards loose, "
                   "and a nail finds the soft part of your hand.";
        }
        return "A squad of Vudezada rangers, short of nails and shorter of timber, is trying to wall off the road "
               "before the Omber come. Their sergeant spots you. \"You two! Lend a hand?\"";
    }

    bool GetInteractability(const std::string& tag) const override { return tag != "help" || EnoughLumber(); }

    // Lumber leaves the bag at this final step, not when the option is first chosen. The payment
    // comes before GetOmenAndClose, as that call also ends the event.
    void HelpComplete() {
        Bag().RemoveResource(lumberData->id, numLumber);
        GetOmenAndClose(omen);
    }

    // The loss shows at once and the lumber arrives a second later. Locking the buttons first
    // keeps the choice from being made again during the wait. The delayed step captures this, so
    // the event must still exist when it runs.
    void LeaveComplete() {
        LockButtons();
        LoseHealth(0.1f);
        DelaySeconds(1, [this] { GetItemsAndClose({LootInstance(lumberData, numLumber)}); });
    }

private:
    // Having exactly the amount is enough: with the default, 5 passes and 4 does not. lumberData
    // is dereferenced as soon as the "help" label is asked for, so the setting has to be filled in
    // before the event is shown.
    bool EnoughLumber() const { return Bag().GetNumResources(lumberData->id) >= numLumber; }

    Setting<const LootData*> lumberData{this, "lumberData"};
    Setting<const OmenData*> omen{this, "omen"};
    // Used in both directions. Helping spends this much and talking the rangers out of it gains
    // this much, so one change moves the price and the reward together.
    Setting<int> numLumber{this, "numLumber", 5};
};

// ---- Buyer Beware

class BuyerBewareEvent : public EventContentBase {
public:
    BuyerBewareEvent() {
        // One action serves both bottles, and its argument is the name of the panel to open.
        // Called with "green", it takes 10 gold and opens the "green" panel, whose text
        // GetDescription finds under the same word. A further potion needs a description and
        // labels, but no new action.
        BindWithArgument("Buy", [this](const std::string& potion) {
            LoseGold(cost);
            ChangePanel(potion);
        });
        // Only the green elixir has an effect to apply afterwards. The blue one costs its gold and
        // does nothing more.
        Bind("GreenComplete", &BuyerBewareEvent::GreenComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Buyer Beware"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "green") return {"Bubbling green elixir", fmt::format("Cost: {} gold", *cost)};
        if (tag == "blue") return {"Smoky blue tonic", fmt::format("Cost: {} gold", *cost)};
        if (tag == "leave") return {"Get out of there", ""};
        if (tag == "green-complete") return {fmt::format("Take {} damage", Health(damage)), ""};
        if (tag == "blue-complete") return {"Walk away", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "green") {
            return "It fizzes on your tongue and tastes of pond and old socks. Your stomach turns over. Behind the "
                   "counter the salesman taps his sign: NO REFUNDS.";
        }
        if (tag == "blue") {
            return "The smoke clears, and it tastes exactly like water. Possibly because it is water. The salesman "
                   "is already pointing at the sign: NO REFUNDS.";
        }
        return "A pop-up stall with a hand-painted sign, \"Amberglow Alchemy\", though the g is back to front. The "
               "salesman waves at rows of unlabelled bottles. \"Cures everything. No refunds.\"";
    }

    // The damage comes when the player leaves the panel, separately from the gold, which was taken
    // at the purchase. The close waits so that the loss can be seen first.
    void GreenComplete() {
        LoseHealth(damage);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<float> damage{this, "damage", 0.1f};
    Setting<int> cost{this, "cost", 10};
};

// ---- Carrying An Axe And A Tune

class CarryingAnAxeEvent : public EventContentBase {
public:
    CarryingAnAxeEvent() {
        Bind("Fight", &CarryingAnAxeEvent::Fight);
        Bind("Hire", &CarryingAnAxeEvent::Hire);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Carrying An Axe And A Tune");
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "hire") return {"Hire the mercenary", fmt::format("Cost: {} gold", *numGold)};
        if (tag == "fight") return {"Fight your own battles", ""};
        if (tag == "hire-complete") return {fmt::format("Lose {} gold", *numGold), ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "hire") {
            return "He strolls off down the road, still singing. There is a short commotion, then silence, then the "
                   "chorus again. The scouts are gone, and somewhere the Omber will dream of that song for weeks.";
        }
        return "A mercenary sits on a log with his axe beside him, singing to himself. Three Omber scouts wait "
               "on the road ahead, he says. For a modest fee he will deal with them, and he only knows the one song.";
    }

    bool GetInteractability(const std::string& tag) const override {
        // Blocks hiring below the price; exactly 50 gold is enough with the default. Fighting
        // stays open at any purse, so there is always a way on.
        return tag != "hire" || Bag().GetNumGold() >= numGold;
    }

    void Fight() { StartBattle(enemies); }

    // The fee is the whole cost of avoiding the battle: no enemies are started and nothing is
    // gained. The label for "hire-complete" reads the same setting as the charge.
    void Hire() {
        PlayGoodSound(1);
        LoseGold(numGold);
        SetNodeCompleteAndClose(false);
    }

private:
    Setting<int> numGold{this, "numGold", 50};
    Setting<Enemies> enemies{this, "enemies"};
};

// ---- A Cure For Every Ailment

class CureForEveryAilmentEvent : public EventContentBase {
public:
    CureForEveryAilmentEvent() {
        Bind("BuyElixir", &CureForEveryAilmentEvent::BuyElixir);
        Bind("BuyTonic", &CureForEveryAilmentEvent::BuyTonic);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "A Cure For Every Ailment");
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "elixir") return {"Bristleberry Elixir", fmt::format("Cost: {} gold, gain Fury omen", *gold)};
        if (tag == "tonic") return {"Honeycomb Tonic", fmt::format("Cost: {} gold, gain Valor omen", *gold)};
        if (tag == "leave") return {"Walk away", ""};
        return {};
    }

    std::string GetDescription(const std::string&) const override {
        return "A travelling alchemist from Amberglow has set out her wares on a folding table: a red elixir that "
               "smells of bristleberries and a golden tonic thick with honey. These ones have labels, and she "
               "seems to know what is in them.";
    }

    bool GetInteractability(const std::string& tag) const override {
        // The brackets matter: the price test applies to the two drinks, and any other tag passes
        // without looking at the gold. With 29 gold both drinks are blocked, with 30 both are
        // open, and "leave" is open either way.
        return (tag != "elixir" && tag != "tonic") || Bag().GetNumLoot(properties->goldData) >= gold;
    }

    void BuyElixir() {
        // Payment comes first, because GetOmenAndClose ends the event. Both drinks cost the same
        // setting and differ in the omen alone.
        LoseGold(gold);
        GetOmenAndClose(furyOmen);
    }

    void BuyTonic() {
        LoseGold(gold);
        GetOmenAndClose(valorOmen);
    }

private:
    Setting<int> gold{this, "gold", 30};
    Setting<const OmenData*> valorOmen{this, "valorOmen"};
    Setting<const OmenData*> furyOmen{this, "furyOmen"};
};

// ---- Dream Sequence

class DreamSequenceEvent : public EventContentBase {
public:
    DreamSequenceEvent() {
        Bind("GetHeal", &DreamSequenceEvent::GetHeal);
        Bind("GetWound", &DreamSequenceEvent::GetWound);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Dream Sequence"); }

    Texts GetOptionText(const std::string& tag) const override {
        // The colour markup is part of the string, so each word is drawn in its own colour.
        // Keeping the three words as constants makes the sequences below readable as plain lists.
        static constexpr const char* red = "<color=#F9436b>red</color>";
        static constexpr const char* blue = "<color=#327EF9>blue</color>";
        static constexpr const char* yellow = "<color=#FDFF00>yellow</color>";
        if (tag == "one") return {fmt::format("[{}, {}, {}, {}, {}]", yellow, red, blue, red, blue), ""};
        if (tag == "two") return {fmt::format("[{}, {}, {}, {}, {}]", red, blue, yellow, blue, red), ""};
        // This is the answer that continues the pattern. Each flash moves the last colour to the
        // front: red, blue, red, yellow, blue becomes blue, red, blue, red, yellow, and that
        // becomes yellow, blue, red, blue, red. No method here checks the pick, so reordering a
        // sequence, or the description, changes which option is right.
        if (tag == "three") return {fmt::format("[{}, {}, {}, {}, {}]", yellow, blue, red, blue, red), ""};
        if (tag == "heal") return {"Leave", fmt::format("+{} Health", Health(healAmount))};
        // The count is plain text and has to match the 3 that GetWound passes to AddWounds.
        if (tag == "blight") return {"Leave", "Blight wound x 3"};
        return {};
    }

    // The result panels are named "good-complete" and "bad-complete" and not after an option,
    // since the wrong answers share one text. Any other tag shows the puzzle itself.
    std::string GetDescription(const std::string& tag) const override {
        if (tag == "good-complete") {
            return "The glowcaps blink in turn, as if they were clapping, and breathe out a warm golden mist. Every "
                   "ache in your legs melts away.";
        }
        if (tag == "bad-complete") {
            return "The glowcaps flash red all together, pulsing like a siren, and spray a cloud of spores straight "
                   "into your face.";
        }
        return "You brush a glowcap and the whole ring lights up in turn: red, blue, red, yellow, blue. A pause. "
               "Then blue, red, blue, red, yellow. The mushrooms go dark, and wait for you to touch them.";
    }

    void GetHeal() {
        AddHealth(healAmount);
        DelaySetNodeCompleteAndClose(1);
    }

    // Three cards of the one configured wound, with no loss of health. The healing branch closes
    // after the same delay.
    void GetWound() {
        AddWounds(wound, 3);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<float> healAmount{this, "healAmount", 0.3f};
    Setting<const WoundCardData*> wound{this, "wound"};
};

// ---- Falling For You

class FallingForYouEvent : public EventContentBase {
public:
    FallingForYouEvent() {
        Bind("LimpComplete", &FallingForYouEvent::LimpComplete);
        Bind("ReachOut", &FallingForYouEvent::ReachOut);
        Bind("ReachOutComplete", &FallingForYouEvent::ReachOutComplete);
        Bind("ScreamComplete", &FallingForYouEvent::ScreamComplete);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Falling For You");
        // Settled when the event opens, although only reaching for the ledge makes use of it. The
        // panel text, the label, the sounds and the penalty all read this one roll, so they cannot
        // disagree.
        positiveOutcome = Chance(0.4f);
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "limp") return {"Go limp", ""};
        if (tag == "reach-out") return {"Reach for the ledge", ""};
        if (tag == "scream") return {"Scream", ""};
        if (tag == "limp-complete") return {"Leave with Confusion wound", ""};
        if (tag == "reach-out-complete") {
            // A lucky catch has no effect to announce, so its label is just a way out. The bad
            // label names the wound without its count, which is set in ReachOutComplete.
            return {positiveOutcome ? "Walk away" : fmt::format("{} damage & Jagged Barbs wound", Health(damage)), ""};
        }
        if (tag == "scream-complete") return {"Prepare for battle", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "limp") {
            return "You go floppy as a rag doll and crash to the bottom in a heap. The world spins for a while, but "
                   "you landed well clear of the spikes.";
        }
        if (tag == "reach-out") {
            return positiveOutcome ? "Your fingers catch the edge. You hang there, heart pounding, then haul yourself "
                                     "out and lie on the grass until it stops."
                                   : "Your hand closes on a clump of grass, which comes away. Down you go, and the "
                                     "spikes at the bottom are just as sharp as they looked.";
        }
        if (tag == "scream") {
            return "You land on your feet, somehow, but the scream carries on without you. Something large and "
                   "curious is already snuffling at the rim of the pit.";
        }
        return "The ground gives a crack and drops away under you. A hunter's pit, lined with sharpened stakes! There "
               "is no time to think.";
    }

    // A certain result, whatever the roll: two Confusion wounds and no health lost. This makes it
    // the predictable choice beside the gamble of the ledge.
    void LimpComplete() {
        AddWounds(confusionData, 2);
        ShowNegativeEffect();
        DelaySetNodeCompleteAndClose(1);
    }

    // Reveals the outcome without applying it. The penalty waits for ReachOutComplete, after the
    // player has read what happened.
    void ReachOut() {
        positiveOutcome ? PlayGoodSound(1) : PlayBadSound(1);
        ChangePanel("reach-out");
    }

    // Reads the stored flag again and does not roll. Success closes at once with nothing gained or
    // lost. Failure adds two wounds and takes health, then waits before closing.
    void ReachOutComplete() {
        if (positiveOutcome) {
            PlayGoodSound(1);
            SetNodeCompleteAndClose(false);
            return;
        }
        PlayBadSound(1);
        AddWounds(jaggedBarbsData, 2);
        LoseHealth(damage);
        DelaySetNodeCompleteAndClose(1);
    }

    void ScreamComplete() { StartBattle(enemies); }

private:
    Setting<const WoundCardData*> confusionData{this, "confusionData"};
    Setting<const WoundCardData*> jaggedBarbsData{this, "jaggedBarbsData"};
    Setting<float> damage{this, "damage", 0.15f};
    Setting<Enemies> enemies{this, "enemies"};
    bool positiveOutcome = false;
};

// ---- Fork In The Road

class ForkInTheRoadEvent : public EventContentBase {
public:
    ForkInTheRoadEvent() {
        Bind("Eat", &ForkInTheRoadEvent::Eat);
        Bind("Sell", &ForkInTheRoadEvent::Sell);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Fork In The Road"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "eat") return {"Eat the pumpkin", fmt::format("+{} health", Health(health))};
        if (tag == "sell") return {"Sell the pumpkin", fmt::format("+{} gold", *numGold)};
        return {};
    }

    std::string GetDescription(const std::string&) const override {
        return "Where the road forks sits a pumpkin as pale and shiny as porcelain. Merchants pay well for these. "
               "They also taste wonderful, and you have not eaten since breakfast.";
    }

    // Healing is applied directly and has no banner, so the close is delayed to leave the change
    // on view. Selling shows a banner in its place and needs no such delay.
    void Eat() {
        AddHealth(health);
        DelaySetNodeCompleteAndClose(1);
    }

    void Sell() {
        const Ref<BannerScreen> banner = OpenBanner();
        // The braces build a list of one loot entry, using the gold kind from the shared
        // properties. The banner is what hands over the gold; nothing here adds it to the bag
        // separately.
        banner->AddGotItemContent({LootInstance(properties->goldData, numGold)}, false, true);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

private:
    Setting<int> numGold{this, "numGold", 100};
    Setting<float> health{this, "health", 0.2f};
};

// ---- Fungi Fiesta

class FungiFiestaEvent : public EventContentBase {
public:
    FungiFiestaEvent() {
        Bind("Stomp", &FungiFiestaEvent::Stomp);
        Bind("Eat", &FungiFiestaEvent::Eat);
        Bind("Dance", &FungiFiestaEvent::Dance);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Fungi Fiesta"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "stomp") return {"Stomp as loud as you can", ""};
        if (tag == "eat") return {"Eat the mushrooms", ""};
        if (tag == "dance") return {"Dance alongside them", ""};
        if (tag == "eat-complete") return {fmt::format("Gain {} health", Health(lowHealth)), ""};
        if (tag == "dance-complete") return {fmt::format("Gain {} health", Health(highHealth)), ""};
        // Any tag without a label of its own reads "Leave". The panel after stomping depends on
        // this, as there is no "stomp-complete" case.
        return {"Leave", ""};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "stomp") {
            return "BOOM. BOOM. The music stops. One by one the little mushrooms shrivel and topple over. You feel "
                   "you may have overreacted.";
        }
        if (tag == "eat") {
            return "You pluck one and take a bite. Bitter, and your tongue tingles for a while afterwards, but you "
                   "have had worse from a campfire.";
        }
        if (tag == "dance") {
            return "You join in, badly. The mushrooms do not mind. They glow brighter and brighter, and one rolls to "
                   "your feet as a gift. It tastes sweet and earthy.";
        }
        return "Every step you take, a ring of tiny mushrooms bobs in time. Step, bob. Step, step, bob-bob. They are "
               "dancing to the beat of your feet.";
    }

    // Opens a panel and does nothing else. It is the one choice of the three with no health to
    // gain.
    void Stomp() { ChangePanel("stomp"); }

    // Eating and dancing differ only in the share restored, 0.15 against 0.4 by default. Neither
    // involves a roll, so dancing is plainly the better choice.
    void Eat() {
        AddHealth(lowHealth);
        DelaySetNodeCompleteAndClose(1);
    }

    void Dance() {
        AddHealth(highHealth);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<float> highHealth{this, "highHealth", 0.4f};
    Setting<float> lowHealth{this, "lowHealth", 0.15f};
};

// ---- Gift of Giving

class GiftOfGivingEvent : public EventContentBase {
public:
    GiftOfGivingEvent() {
        Bind("TakeFood", &GiftOfGivingEvent::TakeFood);
        Bind("TakeGold", &GiftOfGivingEvent::TakeGold);
        Bind("TakeBox", &GiftOfGivingEvent::TakeBox);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Gift of Giving"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "food") return {"Take the food", fmt::format("Gain {} health", Health(numHealth))};
        if (tag == "gold") return {"Take the gold", fmt::format("Gain {} gold", *numGold)};
        if (tag == "box") return {"Take the mystery box", "It could even be a boat!"};
        return {};
    }

    std::string GetDescription(const std::string&) const override {
        return "A basket sits by the road under a checked cloth: bread and cheese, a purse of coins, and a box tied "
               "with string. A note is pinned to the handle. \"For whoever needs it. Take just one thing.\"";
    }

    // The steps are spelled out here so that the node is marked complete at once and just the
    // closing waits. The buttons are locked first, because the panel stays up meanwhile and the
    // note allows one gift, not two.
    void TakeFood() {
        LockButtons();
        AddHealth(numHealth);
        SetNodeComplete(false);
        PlayGoodSound(0);
        DelayClose(1);
    }

    void TakeGold() { TakeLoot({LootInstance(properties->goldData, numGold)}); }
    // The contents are drawn when the box is taken, not when the event opens, so the label cannot
    // tell what is inside.
    void TakeBox() { TakeLoot(mysteryBoxLoot->GetLootDrop(1)); }

private:
    // Shared ending for the gold and the box, which differ only in the loot they pass in. Unlike
    // the food, it closes without a delay, since the banner presents the reward.
    void TakeLoot(const std::vector<LootInstance>& loot) {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotItemContent(loot, false, true);
        banner->StartContent();
        SetNodeCompleteAndClose(false);
        PlayGoodSound(0);
    }

    Setting<int> numGold{this, "numGold", 100};
    Setting<float> numHealth{this, "numHealth", 0.2f};
    // A drop list and not a fixed item, so the box can be refilled through the setting without
    // touching this class.
    Setting<LootDropList> mysteryBoxLoot{this, "mysteryBoxLoot"};
};

// ---- Glass Cannon

class GlassCannonEvent : public EventContentBase {
public:
    GlassCannonEvent() { Bind("SamplePotion", &GlassCannonEvent::SamplePotion); }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Glass Cannon"); }

    Texts GetOptionText(const std::string& tag) const override {
        // The figures are fixed text. The real effects belong to the two omens set below, so
        // swapping either omen calls for a new label.
        if (tag == "potion") return {"Sample the potion", "Deal 20%+ damage, take 10%+ damage"};
        if (tag == "leave") return {"No thanks!", ""};
        return {};
    }

    std::string GetDescription(const std::string&) const override {
        return "A wild-haired alchemist blocks the path, holding out a smoking flask. \"It will make you strong! Or "
               "fragile. One of the two. I wrote it down somewhere.\" He pats his pockets hopefully.";
    }

    // Both omens go on one banner, so the benefit cannot be had without the drawback. No roll is
    // made, whatever the alchemist says.
    void SamplePotion() {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotOmenContent(fury);
        banner->AddGotOmenContent(overexposed);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

private:
    Setting<const OmenData*> fury{this, "fury"};
    Setting<const OmenData*> overexposed{this, "overexposed"};
};

// ---- Howling At The Moon

class HowlingAtTheMoonEvent : public EventContentBase {
public:
    // Every option has a Start action that opens its panel and a Complete action that settles it.
    // Burning and stealing roll in Start, and their Complete actions rely on that stored result.
    HowlingAtTheMoonEvent() {
        Bind("ImproveStart", &HowlingAtTheMoonEvent::ImproveStart);
        Bind("BurnStart", &HowlingAtTheMoonEvent::BurnStart);
        Bind("StealStart", &HowlingAtTheMoonEvent::StealStart);
        Bind("ImproveComplete", &HowlingAtTheMoonEvent::ImproveComplete);
        Bind("BurnComplete", &HowlingAtTheMoonEvent::BurnComplete);
        Bind("StealComplete", &HowlingAtTheMoonEvent::StealComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Howling At The Moon"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "improve")
            return {"Improve the effigy", fmt::format("-{} bindings, gain good omen", *materialsCost)};
        if (tag == "burn") return {"Burn the effigy", "Gain random omen"};
        if (tag == "steal") {
            return {"Steal the effigy", fmt::format("+{} bindings, chance of bad omen", *materialsCost)};
        }
        if (tag == "improve-complete") return {"Gain Valor omen", ""};
        if (tag == "burn-complete") return {positiveOutcome ? "Gain Fury omen" : "Gain Exposed omen", ""};
        // On a bad result the label names the omen alone, although StealComplete hands over the
        // bindings in both cases.
        if (tag == "steal-complete") return {positiveOutcome ? "Leave with the materials" : "Gain Exposed omen", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "improve") {
            return "You tighten the bindings, straighten the antlers and give it a proper snarl. It looks more "
                   "lifelike than ever. A little too lifelike, in this light.";
        }
        if (tag == "burn") {
            return positiveOutcome ? "It goes up with a whoosh. Nobody is going to miss it; effigies are meant to "
                                     "burn, after all."
                                   : "A woman from the settlement has been watching. She tells you off at length, for "
                                     "burning their effigy and for lighting a fire in a forest, of all places.";
        }
        if (tag == "steal") {
            return positiveOutcome ? "You tuck the little beast under your arm. A fine lucky charm, and the bindings "
                                     "will come in handy. Into the bag it goes."
                                   : "You have barely lifted it when a woman from the settlement catches you at it, "
                                     "and tells the whole forest what she thinks of thieves.";
        }
        return "Beside the path stands an effigy of the beast of the woods, made of sticks and twine by the settlement "
               "nearby. It is not much to look at. The moon is rising behind it.";
    }

    bool GetInteractability(const std::string& tag) const override {
        // Only improving the effigy needs materials, and exactly the cost is enough. Burning and
        // stealing are open to a player with none.
        return tag != "improve" || Bag().GetNumLoot(materialsData) >= materialsCost;
    }

    // Improving cannot fail, so this skips Roll and goes straight to its panel with the good
    // sound.
    void ImproveStart() {
        ChangePanel("improve");
        PlayGoodSound(1);
    }

    // Stealing has the better odds, 65% against 50%. A roll of 0.6 would be a success for stealing
    // and a failure for burning.
    void BurnStart() { Roll("burn", 0.5f); }
    void StealStart() { Roll("steal", 0.65f); }

    // The bindings are spent here, on leaving the panel, and not in ImproveStart. The amount is
    // the same setting that the button was checked against.
    void ImproveComplete() {
        Bag().RemoveLoot(materialsData, materialsCost);
        ShowOmens({valorOmen});
    }

    // Burning gives an omen whichever way the roll went; the flag decides which. The stars take
    // the pointers out of the settings, and the braces make them the single-entry list that
    // ShowOmens expects.
    void BurnComplete() { ShowOmens({positiveOutcome ? *furyOmen : *exposeOmen}); }

    void StealComplete() {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotItemContent({LootInstance(materialsData, materialsCost)}, true, true);
        // A bad roll adds an omen to the bindings and does not replace them. It joins the banner
        // before StartContent, so both appear in one showing.
        if (!positiveOutcome) banner->AddGotOmenContent(exposeOmen);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

private:
    void Roll(const std::string& panel, float chance) {
        // The result is stored before the panel changes, because the description and the label of
        // that panel choose their words by it. Swapped round, they could show the result of an
        // earlier roll or the initial false.
        positiveOutcome = Chance(chance);
        ChangePanel(panel);
        positiveOutcome ? PlayGoodSound(1) : PlayBadSound(1);
    }

    // Takes a list so that one banner can present several omens, though both callers here pass
    // one. StealComplete builds its own banner, since it also has loot to show.
    void ShowOmens(const std::vector<const OmenData*>& omens) {
        const Ref<BannerScreen> banner = OpenBanner();
        for (const OmenData* omen : omens) banner->AddGotOmenContent(omen);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

    Setting<int> materialsCost{this, "materialsCost", 5};
    Setting<const OmenData*> valorOmen{this, "valorOmen"};
    Setting<const OmenData*> furyOmen{this, "furyOmen"};
    Setting<const OmenData*> exposeOmen{this, "exposeOmen"};
    Setting<const LootData*> materialsData{this, "materialsData"};
    bool positiveOutcome = false;
};

// ---- Humongous Fungus

class HumongousFungusEvent : public EventContentBase {
public:
    HumongousFungusEvent() {
        Bind("Rest", &HumongousFungusEvent::Rest);
        Bind("Sleep", &HumongousFungusEvent::Sleep);
        Bind("RestComplete", &HumongousFungusEvent::RestComplete);
        Bind("SleepComplete", &HumongousFungusEvent::SleepComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Humongous Fungus"); }

    // Gives the points for the label, while Rest passes the share itself to AddHealth. Both start
    // from smallHealPercent, so the promise and the healing change together.
    int SmallHeal() const { return GetAbsoluteHealthValue(smallHealPercent); }
    int BigHeal() const { return GetAbsoluteHealthValue(bigHealPercent); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "rest") return {"Catch your breath", fmt::format("+{} health", SmallHeal())};
        if (tag == "sleep") return {"Take a nap", fmt::format("+{} health", BigHeal())};
        if (tag == "rest-complete") return {"Leave", ""};
        if (tag == "sleep-complete") return {"Get out of there", fmt::format("Blight wound x {}", *numBlight)};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "rest") {
            return "You sit with your back to the stalk and catch your breath. It is lovely, for a minute. Then the "
                   "warmth starts to feel a little too friendly, and you decide it is time to go.";
        }
        if (tag == "sleep") {
            return "You wake up euphoric, woozy and covered in fine yellow dust. The glow no longer feels like a "
                   "blanket. It feels like being digested.";
        }
        return "A mushroom as tall as a house rises out of the ferns, its cap glowing a soft orange. Warmth rolls off "
               "it like a hearth. It would be a perfect place to rest.";
    }

    // Heals as soon as the option is chosen, and the panel that follows has nothing left to apply.
    // RestComplete therefore just closes, with no delay.
    void Rest() {
        AddHealth(smallHealPercent);
        GoToGoodPanel("rest");
    }

    // The healing comes now and the price later: the wounds are added in SleepComplete, and this
    // first label does not mention them. The player learns the number from the option on the next
    // panel.
    void Sleep() {
        AddHealth(bigHealPercent);
        GoToNeutralPanel("sleep");
    }

    void RestComplete() { SetNodeCompleteAndClose(false); }

    void SleepComplete() {
        // Uses the same setting as the "sleep-complete" label, so the announced count is the one
        // dealt, 3 by default.
        AddWounds(blightData, numBlight);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<const WoundCardData*> blightData{this, "blightData"};
    Setting<float> smallHealPercent{this, "smallHealPercent", 0.1f};
    Setting<float> bigHealPercent{this, "bigHealPercent", 0.25f};
    Setting<int> numBlight{this, "numBlight", 3};
};

// ---- Hunger For Knowledge

class HungerForKnowledgeEvent : public EventContentBase {
public:
    HungerForKnowledgeEvent() {
        Bind("TrapComplete", &HungerForKnowledgeEvent::TrapComplete);
        // Both actions belong to the second panel. The first choice needs no method here, because
        // nothing is rolled or paid until the player leaves.
        Bind("RetrieveComplete", &HungerForKnowledgeEvent::RetrieveComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Hunger For Knowledge"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "trap") return {"Trap the moths", ""};
        if (tag == "retrieve") return {"Retrieve the scroll", ""};
        if (tag == "trap-complete") return {"Gain " + fmt::format("{} gold", *gold), ""};
        if (tag == "retrieve-complete") return {"Gain Nourish omen", "Heals at the start of each battle"};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "trap") {
            return "You clap the lid on. The moths flutter against the glass, glowing like tiny candles. A collector "
                   "in town will pay handsomely for these.";
        }
        if (tag == "retrieve") {
            return "You shoo the moths away and unroll what is left of the scroll. The script shimmers and lifts off "
                   "the page, and for a moment you feel wide awake to your fingertips.";
        }
        return "Candle moths are crowded into an open jar, nibbling at an old scroll. Trap them and they would fetch a "
               "good price. Scare them off and you might save what is written there.";
    }

    // Each ending is a single call that gives the reward and closes the event, so no banner is
    // built by hand here.
    void TrapComplete() { GetItemsAndClose({LootInstance(properties->goldData, gold)}); }
    void RetrieveComplete() { GetOmenAndClose(omen); }

private:
    Setting<int> gold{this, "gold", 100};
    Setting<const OmenData*> omen{this, "omen"};
};

// ---- I Need A Hero

class INeedAHeroEvent : public EventContentBase {
public:
    INeedAHeroEvent() {
        Bind("StartRescue", &INeedAHeroEvent::StartRescue);
        // The action key is "StartBattle" but the method is called Battle. A method named
        // StartBattle in this class would hide the base's StartBattle, and the plain call that
        // passes the enemies would no longer find it.
        Bind("StartBattle", &INeedAHeroEvent::Battle);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "I Need A Hero"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "rescue") return {"Rescue him", "Positive omen & battle"};
        if (tag == "run") return {"Leave him", ""};
        if (tag == "start-battle") return {"Start battle", ""};
        if (tag == "run-complete") return {"Close", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        // "battle" is a panel name here, reached from StartRescue. It is not an option tag: the
        // button on that panel is tagged "start-battle".
        if (tag == "battle") {
            return "You break into a run, and fury courses through your veins with every stride. The Omber turn to "
                   "face you. Time to fight.";
        }
        if (tag == "run") {
            return "You turn away and keep to the trees. The shouting fades behind you. You will live, and you will "
                   "live with it.";
        }
        return "On the far side of the meadow a Vudezada soldier is fighting with his back to a tree, swarmed by "
               "Omber. The sun is setting. Nobody else is coming.";
    }

    // The omen is granted before the fight, and the event stays open. This is the one banner in
    // this source opened with true, and the one not followed by closing the event: the panel moves
    // on to "battle", from which the player starts the fight.
    void StartRescue() {
        const Ref<BannerScreen> banner = OpenBanner(true);
        banner->AddGotOmenContent(omen);
        banner->StartContent();
        ChangePanel("battle");
    }

    void Battle() { StartBattle(enemies); }

private:
    Setting<Enemies> enemies{this, "enemies"};
    Setting<const OmenData*> omen{this, "omen"};
};

// ---- Manners Maketh Man

class MannersMakethManEvent : public EventContentBase {
public:
    MannersMakethManEvent() {
        Bind("Fight", &MannersMakethManEvent::Fight);
        Bind("Leave", &MannersMakethManEvent::Leave);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Manners Maketh Man"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "fight") return {"Rescue the Vudezada", "Battle + Valor Omen"};
        if (tag == "leave") return {"Leave the Vudezada", ""};
        if (tag == "leave-complete") return {"Lose 100 gold", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "leave") {
            return "He wins, just, and limps off nursing his arm. By nightfall Avarene has heard all about it, and "
                   "fines you for disorderly conduct.";
        }
        return "A Vudezada you know from camp looks you up and down. \"You're not one of us, wordsmith.\" A moment "
               "later the bushes erupt and Omber pile on top of him.";
    }

    void Fight() {
        // Given before StartBattle, so the omen is already held when the fight begins. No banner
        // is shown, and the option label is where the player is told of it.
        SilentlyGetOmen(omen);
        StartBattle(enemies);
    }

    void Leave() {
        // The sum is written out again in the "leave-complete" label, so both have to be changed
        // together.
        LoseGold(100);
        SetNodeCompleteAndClose(false);
    }

private:
    Setting<Enemies> enemies{this, "enemies"};
    Setting<const OmenData*> omen{this, "omen"};
};

// ---- Mistaken Identity

class MistakenIdentityEvent : public EventContentBase {
public:
    MistakenIdentityEvent() {
        Bind("Bribe", &MistakenIdentityEvent::Bribe);
        Bind("Fight", &MistakenIdentityEvent::Fight);
        Bind("Plead", &MistakenIdentityEvent::Plead);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Mistaken Identity"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "bribe") return {fmt::format("Bribe him with {} gold", *numGold), ""};
        if (tag == "fight") return {"Fight the bounty hunter", ""};
        if (tag == "plead") return {"Plead innocence", ""};
        if (tag == "bribe-complete") return {fmt::format("Lose {} gold", *numGold), ""};
        // This option costs health and does not start a battle, in spite of its name. The label
        // shows points worked out from the same share that Fight passes on.
        if (tag == "fight-complete") return {fmt::format("Lose {} health", Health(numHealth)), ""};
        if (tag == "plead-complete") return {fmt::format("Gain {} exp", *numExp), ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "bribe") {
            return "He pockets the coins and snorts. \"Bandits. Always pay up, never put up a fight.\" He is still "
                   "laughing as he walks away.";
        }
        if (tag == "fight") {
            return "One sweep of his leg and you are flat on your back. \"Not worth the bruises,\" he mutters. "
                   "\"Fighting eats into the profit.\"";
        }
        if (tag == "plead") {
            return "He squints at the poster, then at you, then at the poster. The bandit on it has a beard and an "
                   "eyepatch. \"Hm. Off you go, then.\"";
        }
        return "A bounty hunter steps out and clamps a hand on your shoulder. \"You're the bandit off the poster.\" "
               "He has no warrant, but he does mention that he could be persuaded to forget your face.";
    }

    bool GetInteractability(const std::string& tag) const override {
        // A bribe needs the full sum, and exactly 50 gold will do by default. The other two
        // options are open to a player with an empty purse.
        return tag != "bribe" || Bag().GetNumGold() >= numGold;
    }

    void Bribe() {
        LoseGold(numGold);
        SetNodeCompleteAndClose(false);
    }

    // The bounty hunter wins without a roll: the share of health is lost and the event closes
    // straight away, with no enemies involved.
    void Fight() {
        LoseHealth(numHealth);
        SetNodeCompleteAndClose(false);
    }

    // Pleading works every time. The experience goes through a banner, which is filled before it
    // starts and is followed by closing the event.
    void Plead() {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotExpContent(numExp, {}, "Got Exp", BannerScreen::BannerType::Victory,
                                 BannerScreen::IntroSoundType::Generic);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

private:
    Setting<int> numGold{this, "numGold", 50};
    Setting<float> numHealth{this, "numHealth", 0.2f};
    Setting<int> numExp{this, "numExp", 10};
};

// One line for each event class in this source, eighteen in all. A class added above needs its own
// line here as well.
TESSAL_COMPONENT(AltarEvent);
TESSAL_COMPONENT(BarkingUpTheWrongTreeEvent);
TESSAL_COMPONENT(BarricadeBluesEvent);
TESSAL_COMPONENT(BuyerBewareEvent);
TESSAL_COMPONENT(CarryingAnAxeEvent);
TESSAL_COMPONENT(CureForEveryAilmentEvent);
TESSAL_COMPONENT(DreamSequenceEvent);
TESSAL_COMPONENT(FallingForYouEvent);
TESSAL_COMPONENT(ForkInTheRoadEvent);
TESSAL_COMPONENT(FungiFiestaEvent);
TESSAL_COMPONENT(GiftOfGivingEvent);
TESSAL_COMPONENT(GlassCannonEvent);
TESSAL_COMPONENT(HowlingAtTheMoonEvent);
TESSAL_COMPONENT(HumongousFungusEvent);
TESSAL_COMPONENT(HungerForKnowledgeEvent);
TESSAL_COMPONENT(INeedAHeroEvent);
TESSAL_COMPONENT(MannersMakethManEvent);
TESSAL_COMPONENT(MistakenIdentityEvent);

}  // namespace Tessal
