// More of the story events that a route's pool deals out on its Event nodes.

#include <fmt/format.h>

#include "base/Random.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/OmenData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"

namespace Tessal {
namespace {

using Enemies = std::vector<const EnemyData*>;

// Converts a share of health, such as 0.2, into points and returns them as text for a label. The
// methods below pass the share itself to LoseHealth and AddHealth, so points appear in labels
// while the settings stay fractions: a fifth is written 0.2, not 20. The unnamed namespace keeps
// the function private to this source, so another source can have its own Health without a clash
// at link time.
std::string Health(float percent) {
    return std::to_string(EventContentBase::GetAbsoluteHealthValue(percent));
}

}  // namespace

/// An event with one panel whose every option is a call to battle.
class AmbushEvent : public EventContentBase {
public:
    // With anyTagFights set, whatever tag is asked for gets the battle label. Otherwise "fight"
    // alone gets it, and another tag gets empty texts. A derived event that passes false must
    // therefore use exactly "fight" as its option tag, or its button has no words.
    Texts GetOptionText(const std::string& tag) const override {
        return anyTagFights || tag == "fight" ? Texts{"Prepare for battle", ""} : Texts{};
    }
    void Fight() { StartBattle(enemies); }

protected:
    // Protected, so an ambush can be made only as part of a derived event. Each derived event
    // picks its labelling rule here and binds Fight itself, under whatever action name it needs.
    explicit AmbushEvent(bool anyTagFights) : anyTagFights(anyTagFights) {}

private:
    Setting<Enemies> enemies{this, "enemies"};
    // Fixed for the life of the event, since it describes how the derived class tags its options
    // and not anything that happens during play.
    const bool anyTagFights;
};

// An ambush whose option must carry the tag "fight". It adds just a title, a description and the
// binding; the enemies and the battle come from AmbushEvent.
class NuclearNucleusEvent : public AmbushEvent {
public:
    // Fight is inherited, so this expression is a pointer to a member of AmbushEvent, although it
    // is spelled with the derived name. The string is the key the action is bound under, and it is
    // separate from the lower-case option tag "fight" that picks the label.
    NuclearNucleusEvent() : AmbushEvent(false) { Bind("Fight", &NuclearNucleusEvent::Fight); }

    // The base class is named on purpose. This one-argument override hides the base's two-argument
    // Initialize from a plain call, and the qualified call also goes straight to the base without
    // virtual dispatch. The other events set their titles in the same way.
    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Nuclear Nucleus"); }
    std::string GetDescription(const std::string&) const override {
        return "A Vaporwave drifts out of the mist cradling a delicate glass figurine. It startles at the sight of "
               "you, and the figurine slips, and shatters. Slowly, its glow turns a furious red.";
    }
};

// Differs from its two sibling ambushes in both of the things a derived class chooses: it accepts
// any option tag, and it binds the shared Fight under "Battle".
class RoyalEntranceEvent : public AmbushEvent {
public:
    // The action key here is "Battle", not "Fight". Renaming it to match the siblings would cut
    // the link for whatever asks for it by this name.
    RoyalEntranceEvent() : AmbushEvent(true) { Bind("Battle", &RoyalEntranceEvent::Fight); }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "A Royal Entrance"); }
    std::string GetDescription(const std::string&) const override {
        return "Your boot sinks into something gold and sticky and stays there. Royal jelly, a whole puddle of it. "
               "Somewhere in the dark, something large and wobbly has noticed, and it is coming this way.";
    }
};

// Follows the same rules as the Nuclear Nucleus ambush: the tag must be "fight" and the action key
// is "Fight".
class SomebodysWatchingMeEvent : public AmbushEvent {
public:
    SomebodysWatchingMeEvent() : AmbushEvent(false) { Bind("Fight", &SomebodysWatchingMeEvent::Fight); }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Somebody's Watching Me"); }
    std::string GetDescription(const std::string&) const override {
        return "Two eyes blink at you from the bushes. Then four. Then a dozen. You take one careful step back, and "
               "the Omber charge.";
    }
};

// ---- The Perils Of Youth

class PerilsOfYouthEvent : public EventContentBase {
public:
    // Three ways out, each with its own action. The labels ending in "-complete" quote the very
    // settings that these methods use, so a changed default shows up in the text without further
    // edits.
    PerilsOfYouthEvent() {
        Bind("GiveGold", &PerilsOfYouthEvent::GiveGold);
        Bind("Pretend", &PerilsOfYouthEvent::Pretend);
        Bind("Rob", &PerilsOfYouthEvent::Rob);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "The Perils Of Youth"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "give") return {"Give a small sum of gold", ""};
        if (tag == "pretend") return {"Pretend you're a bandit", ""};
        if (tag == "rob") return {"Fight back", ""};
        // The star takes the plain int out of the setting, which is what fmt needs to print it.
        // With the default this reads "Lose 100 gold".
        if (tag == "give-complete") return {fmt::format("Lose {} gold", *numGold), ""};
        if (tag == "pretend-complete") return {fmt::format("Gain {} exp", *numExp), ""};
        if (tag == "rob-complete")
            return {fmt::format("Lose {} health, gain {} gold", Health(numHealth), *numGold), ""};
        return {};
    }

    // The tag names the panel being shown, so "give", "pretend" and "rob" describe what followed
    // that choice. Any other tag falls through to the opening scene, which is how the first panel
    // gets its text.
    std::string GetDescription(const std::string& tag) const override {
        if (tag == "give") {
            return "It worked! He snatches the coins and skips away down the road, shouting that these lands are his "
                   "now, all of them, for ever.";
        }
        if (tag == "pretend") {
            return "You growl and flash a scar that is really a scratch from a bramble. He goes pale. \"I was only "
                   "testing you! Please don't tell the others.\"";
        }
        if (tag == "rob") {
            return "He stamps hard on your foot and bolts into the trees. In his hurry he drops his coin purse, "
                   "which is heavier than he was.";
        }
        return "A bandit jumps out of a hedge. He is very young, his mask is a sock with holes in it, and his voice "
               "wobbles as he demands everything you have.";
    }

    void GiveGold() {
        LoseGold(numGold);
        SetNodeCompleteAndClose(false);
    }

    // Experience is granted through the banner, with no other call here to award it. The content
    // is added before StartContent, and the event is closed last.
    void Pretend() {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotExpContent(numExp, {}, "Got Exp", BannerScreen::BannerType::Victory,
                                 BannerScreen::IntroSoundType::Generic);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

    // Health goes at once and the gold follows a second later. The buttons are locked first
    // because the panel stays up during that wait, when a second press could start another
    // outcome. The delayed step captures this, so the event object has to outlive the second.
    void Rob() {
        LockButtons();
        LoseHealth(numHealth);
        DelaySeconds(1, [this] {
            const Ref<BannerScreen> banner = OpenBanner();
            banner->AddGotItemContent({LootInstance(properties->goldData, numGold)}, false, true);
            banner->StartContent();
            SetNodeDataCompleteAndClose();
        });
    }

private:
    // Shared by two outcomes: GiveGold takes this amount and Rob pays it out. Raising it to 150
    // makes giving cost 150 and fighting back earn 150.
    Setting<int> numGold{this, "numGold", 100};
    // A share of health, not points; Health turns it into points for the label.
    Setting<float> numHealth{this, "numHealth", 0.2f};
    Setting<int> numExp{this, "numExp", 10};
};

// ---- Prosperitree

class ProsperitreeEvent : public EventContentBase {
public:
    ProsperitreeEvent() { Bind("Fight", &ProsperitreeEvent::Fight); }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Prosperitree"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "fight") return {"Steal the spoils", "Lots of gold + Vitality omen"};
        if (tag == "leave") return {"Flee from the tree", ""};
        return {};
    }

    std::string GetDescription(const std::string&) const override {
        return "A Timberking has made its throne on a mound of coins, its roots curled around every last one. It is "
               "the newest of its line, and it has not yet learned to share.";
    }

    // The omen is handed over before the battle starts, and without a banner, so the player
    // already holds it when the fight begins. StartBattle is the last step because it takes over
    // from the event.
    void Fight() {
        SilentlyGetOmen(omen);
        StartBattle(enemies);
    }

private:
    Setting<Enemies> enemies{this, "enemies"};
    Setting<const OmenData*> omen{this, "omen"};
};

// ---- The Snack That Bites Back

class SnackBitesBackEvent : public EventContentBase {
public:
    SnackBitesBackEvent() {
        Bind("Heal", &SnackBitesBackEvent::Heal);
        Bind("Hurt", &SnackBitesBackEvent::Hurt);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "The Snack That Bites Back");
    }

    /// What removing the bristles will cost: never the last point of health.
    int DamageDone() const {
        // Without a run there is no current health to cap against, so the full amount is returned.
        // With one, the cap is health minus one: at 12 health an amount of 20 shows as 11, at 50
        // health it stays 20, and at 1 health it shows 0. The inner max keeps the cap from going
        // negative when health is already 0.
        const auto run = Run();
        const int amount = GetAbsoluteHealthValue(percentDamage);
        return run ? std::min(amount, std::max(0, run->health - 1)) : amount;
    }

    // Unlike most events here, an unknown tag gets "Leave" and not empty texts, so the closing
    // option of a panel needs no tag of its own. The "hurt" label uses DamageDone, so it quotes
    // the capped figure.
    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "cook") return {"Cook the berries in a soup", ""};
        if (tag == "remove") return {"Remove the bristles individually", ""};
        if (tag == "starve") return {"Starve like a coward", ""};
        if (tag == "heal") return {fmt::format("Gain {} health", Health(healthGained)), ""};
        if (tag == "hurt") return {fmt::format("Lose {} health", DamageDone()), ""};
        return {"Leave", ""};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "cook") {
            return "The heat melts the bristles away, and the berries stew down into a thick purple soup. It is the "
                   "best thing you have eaten in days.";
        }
        if (tag == "remove") {
            return "One bristle at a time, for an hour. You are still hungry, and your fingertips throb with tiny "
                   "barbs.";
        }
        if (tag == "starve") {
            return "You leave the berries where they are. Your stomach disagrees loudly, but better safe than "
                   "sorry.";
        }
        return "Your lunch is somewhere back up the trail, and you are starving. Right by the path grows a bush of "
               "plump bristleberries, every one covered in prickles.";
    }

    void Heal() {
        AddHealth(healthGained);
        DelaySetNodeCompleteAndClose(1);
    }

    // Passes the share to LoseHealth, not the points from DamageDone. That method feeds the label
    // alone, so changing the cap there alters the text and leaves this loss as it is.
    void Hurt() {
        LoseHealth(percentDamage);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<float> healthGained{this, "healthGained", 0.2f};
    Setting<float> percentDamage{this, "percentDamage", 0.2f};
};

// ---- Stripe For The Taking

class StripeForTheTakingEvent : public EventContentBase {
public:
    StripeForTheTakingEvent() {
        Bind("PickFlower", &StripeForTheTakingEvent::PickFlower);
        Bind("Leave", &StripeForTheTakingEvent::Leave);
        Bind("Win", &StripeForTheTakingEvent::Win);
        Bind("Lose", &StripeForTheTakingEvent::Lose);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Stripe For The Taking");
        // The flower is decided when the event opens, before the player picks anything, and is not
        // rolled again. A roll of 0.59 is Sagemist and 0.6 is Zebra Snap, because the comparison
        // is strict. The "60% Success Rate" label is fixed text, so the two must be changed
        // together.
        success = Random::Value() < 0.6f;
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "pick") return {"Pick the flower", "60% Success Rate"};
        if (tag == "leave") return {"Don't risk it", ""};
        if (tag == "win-complete") return {fmt::format("Gain {} health", Health(healthWon)), ""};
        if (tag == "lose-complete") return {fmt::format("Lose {} health", Health(healthLost)), ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "win") {
            return "Sagemist! You chew a petal. Sweet and creamy, like jasmine milk tea, and so full of pep that your "
                   "ears ring.";
        }
        if (tag == "lose") {
            return "Zebra Snap. Your hand jerks back as if from hot coals. You give the plant a good kick for its "
                   "trouble, which helps nobody.";
        }
        return "A purple flower with white stripes. Or is it white with purple stripes? One is Zebra Snap, full of "
               "needles. The other is Sagemist, and very good for you. Which one is this?";
    }

    // Shows which flower it was, but changes no health. The effect comes from Win or Lose, which
    // are bound as separate actions for the panel reached here. The panel names must match the
    // tags in GetDescription, or the opening text would be shown again.
    void PickFlower() { success ? GoToGoodPanel("win") : GoToBadPanel("lose"); }
    void Leave() { SetNodeCompleteAndClose(false); }

    void Win() {
        AddHealth(healthWon);
        DelaySetNodeCompleteAndClose(1);
    }

    void Lose() {
        LoseHealth(healthLost);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    Setting<float> healthLost{this, "healthLost", 0.1f};
    Setting<float> healthWon{this, "healthWon", 0.25f};
    bool success = false;
};

// ---- Treacherous Treasure

class TreacherousTreasureEvent : public EventContentBase {
public:
    TreacherousTreasureEvent() {
        Bind("Fight", &TreacherousTreasureEvent::Fight);
        Bind("OpenIt", &TreacherousTreasureEvent::OpenIt);
        Bind("StandStill", &TreacherousTreasureEvent::StandStill);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Treacherous Treasure"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "fight") return {"Ready your weapon", ""};
        if (tag == "stand-still") return {"Stand perfectly still", ""};
        // The hint comes from the same HasKey test as GetInteractability, so the wording and the
        // state of the button agree. Both ask the bag afresh and keep no copy.
        if (tag == "open") return {"Open it", HasKey() ? "Use your skeleton key" : "No skeleton key found"};
        if (tag == "open-complete") return {"Leave with your treasure", ""};
        if (tag == "stand-still-complete") return {"Lose 100 gold", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "open") {
            return "You hold up the key. The Fortune rattles, then opens wide and lets you turn it in its lock. It "
                   "wanders off a good deal lighter, and looking rather relieved.";
        }
        if (tag == "stand-still") {
            return "You hold your breath. The Fortune sniffs you, sighs with something like pity, and picks your "
                   "pockets on its way past.";
        }
        return "The chest in the clearing opens one eye, then a mouthful of teeth. A Ferocious Fortune! These Omber "
               "like to give a bruising before cruising.";
    }

    bool GetInteractability(const std::string& tag) const override { return tag != "open" || HasKey(); }

    void Fight() { StartBattle(enemies); }
    // The 500 is written in the code, while the kind of loot comes from this event's own goldData
    // setting and not from the shared properties that some other events use.
    void OpenIt() { GetItemsAndClose({LootInstance(goldData, 500)}); }

    void StandStill() {
        // The amount is repeated as plain text in the "stand-still-complete" label, so a change
        // here needs the same change there.
        LoseGold(100);
        SetNodeCompleteAndClose(false);
    }

private:
    bool HasKey() const { return Bag().HasLoot(skeletonKey); }

    Setting<Enemies> enemies{this, "enemies"};
    Setting<const LootData*> skeletonKey{this, "skeletonKey"};
    Setting<const LootData*> goldData{this, "goldData"};
};

// ---- Winner Takes All

class WinnerTakesAllEvent : public EventContentBase {
public:
    // Each choice takes two actions. A Start action rolls the outcome and opens the matching
    // panel; a Complete action then pays or punishes. Both read positiveOutcome, so Start has to
    // run first: until then the flag is false and a Complete action would take the bad branch.
    WinnerTakesAllEvent() {
        Bind("AidStart", &WinnerTakesAllEvent::AidStart);
        Bind("IntimidateStart", &WinnerTakesAllEvent::IntimidateStart);
        Bind("AidComplete", &WinnerTakesAllEvent::AidComplete);
        Bind("IntimidateComplete", &WinnerTakesAllEvent::IntimidateComplete);
    }

    void Initialize(const Ref<EventBox>& box) override { EventContentBase::Initialize(box, "Winner Takes All"); }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "aid") return {"Tend to the merchant", ""};
        if (tag == "intimidate") return {"Intimidate the mercenary", ""};
        if (tag == "aid-complete") {
            // The label follows the stored roll. By the time it is asked for, the result is
            // settled and the panel's description has told the same story.
            return {positiveOutcome ? fmt::format("Gain {} gold", *lowGold)
                                    : fmt::format("{} damage", Health(damagePercent)),
                    ""};
        }
        if (tag == "intimidate-complete") {
            return {positiveOutcome ? fmt::format("Gain {} gold & Valor omen", *highGold)
                                    : fmt::format("{} damage & Confusion wound", Health(damagePercent)),
                    ""};
        }
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "aid") {
            return positiveOutcome ? "While you bandage the merchant, the mercenary thinks better of it and slinks "
                                     "off. The merchant presses a handful of gold into your palm."
                                   : "You kneel beside the merchant, and the mercenary nicks you with his blade on "
                                     "his way to the truffles. By the time you look up, he is gone with them.";
        }
        if (tag == "intimidate") {
            return positiveOutcome ? "You draw yourself up to your full height and say something very rude. He "
                                     "runs. The grateful merchant buys the truffles from you at a fair price."
                                   : "You draw yourself up to your full height. He knocks you flat. The stars take "
                                     "a while to stop spinning.";
        }
        return "A merchant lies hurt beside a basket of black truffles he dug up himself. Over him stands a "
               "mercenary, who says they are his now and tells you to back off.";
    }

    // Aid is the likelier choice with the smaller prize, 50 gold at a 75% chance. Intimidating
    // pays 200 gold and an omen at 50%, and its failure also adds wounds. A roll of 0.6 would
    // succeed for aid and fail for intimidation.
    void AidStart() { Start("aid", 0.75f); }
    void IntimidateStart() { Start("intimidate", 0.5f); }

    void AidComplete() {
        if (positiveOutcome) {
            const Ref<BannerScreen> banner = OpenBanner();
            banner->AddGotItemContent({LootInstance(goldData, lowGold)}, false, true);
            banner->StartContent();
            SetNodeDataCompleteAndClose();
            return;
        }
        LoseHealth(damagePercent);
        DelaySetNodeCompleteAndClose(1);
    }

    // Success puts the gold and the omen on one banner, so they are presented together. Failure
    // costs the same share of health as a failed aid, plus two wounds, and closes after a delay of
    // 1.
    void IntimidateComplete() {
        if (positiveOutcome) {
            const Ref<BannerScreen> banner = OpenBanner();
            banner->AddGotItemContent({LootInstance(goldData, highGold)}, false, true);
            banner->AddGotOmenContent(valorOmen);
            banner->StartContent();
            SetNodeDataCompleteAndClose();
            return;
        }
        LoseHealth(damagePercent);
        AddWounds(confusionData, 2);
        DelaySetNodeCompleteAndClose(1);
    }

private:
    void Start(const std::string& panel, float chance) {
        // The roll must come before ChangePanel, because the new panel's description and labels
        // depend on the flag. Rolled afterwards, the text could tell of one outcome while the
        // Complete action delivered the other.
        positiveOutcome = Random::Value() <= chance;
        ChangePanel(panel);
        positiveOutcome ? PlayGoodSound(1) : PlayBadSound(1);
    }

    Setting<const OmenData*> valorOmen{this, "valorOmen"};
    Setting<const WoundCardData*> confusionData{this, "confusionData"};
    Setting<const LootData*> goldData{this, "goldData"};
    Setting<float> damagePercent{this, "damagePercent", 0.15f};
    Setting<int> lowGold{this, "lowGold", 50};
    Setting<int> highGold{this, "highGold", 200};
    bool positiveOutcome = false;
};

// ---- Work Smarter, Not Harder

class WorkSmarterNotHarderEvent : public EventContentBase {
public:
    WorkSmarterNotHarderEvent() {
        Bind("StartClimbing", &WorkSmarterNotHarderEvent::StartClimbing);
        Bind("ClimbOne", &WorkSmarterNotHarderEvent::ClimbOne);
        Bind("ClimbTwo", &WorkSmarterNotHarderEvent::ClimbTwo);
        Bind("ClimbComplete", &WorkSmarterNotHarderEvent::ClimbComplete);
        Bind("ChopComplete", &WorkSmarterNotHarderEvent::ChopComplete);
    }

    void Initialize(const Ref<EventBox>& box) override {
        EventContentBase::Initialize(box, "Work Smarter, Not Harder");
        // Rolled once at the start and used by the chopping branch alone, for its text, its label
        // and its loot. Climbing ignores it. A roll of 0.15 or less brings the nest down with the
        // tree.
        bestOutcome = Random::Value() <= 0.15f;
    }

    Texts GetOptionText(const std::string& tag) const override {
        if (tag == "climb") return {"Climb the spiky tree", ""};
        if (tag == "chop") return {"Chop down the tree", ""};
        // Three panels share one label. Its "maybe" is fixed wording that does not depend on any
        // roll.
        if (tag == "climb-1" || tag == "climb-2" || tag == "climb-3")
            return {"Keep climbing", "Maybe take some damage"};
        if (tag == "climb-4") return {"Take the gold", ""};
        if (tag == "climb-down") return {"Climb back down", ""};
        if (tag == "chop-complete") return {bestOutcome ? "Collect gold and wood" : "Collect wood", ""};
        return {};
    }

    std::string GetDescription(const std::string& tag) const override {
        if (tag == "climb-1") return "Ouch. Ouch. It hurts, but maybe you will get used to it.";
        if (tag == "climb-2") return "You do not get used to it. The spikes exfoliate in all the wrong places.";
        if (tag == "climb-3") {
            return "Halfway up you start to wonder why a bare tree with no leaves needs spikes at all. The crow "
                   "watches you and says nothing.";
        }
        if (tag == "climb-4") {
            return "You reach the top! The nest glitters with coins, buttons and one teaspoon. Money heals all wounds, "
                   "or most of them.";
        }
        if (tag == "chop") {
            return bestOutcome ? "One mighty chop, and the whole tree topples, nest and all. Gold rains down around "
                                 "you like autumn leaves."
                               : "It takes all day. The crow flies off with the gold at noon. Still, you have never "
                                 "seen so much firewood, and chopping is its own reward.";
        }
        return "A crafty crow has lined its nest with gold, high in a tree covered in long grey spikes. You would "
               "very much like that gold. How to get it down?";
    }

    // The panel number runs one ahead of the method name: StartClimbing opens "climb-1", ClimbOne
    // opens "climb-2" and ClimbTwo opens "climb-3". Each goes through Climb and costs health, so
    // with the default share the three together take 0.225.
    void StartClimbing() { Climb("climb-1"); }
    void ClimbOne() { Climb("climb-2"); }
    void ClimbTwo() { Climb("climb-3"); }

    void ClimbComplete() {
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotItemContent({LootInstance(properties->goldData, numGold)}, false, true);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

    void ChopComplete() {
        // Wood is always in the list, five pieces of it, and the gold is added only for the best
        // outcome. With the defaults that gives either 5 wood, or 5 wood and 150 gold, in a single
        // banner.
        std::vector<LootInstance> loot{LootInstance(woodData, 5)};
        if (bestOutcome) loot.emplace_back(properties->goldData, numGold);
        const Ref<BannerScreen> banner = OpenBanner();
        banner->AddGotItemContent(loot, false, true);
        banner->StartContent();
        SetNodeDataCompleteAndClose();
    }

private:
    // The health is taken on every call, before the next panel opens, with no chance of escaping
    // it. The panel name doubles as the description tag.
    void Climb(const std::string& panel) {
        LoseHealth(damage);
        ChangePanel(panel);
    }

    Setting<const ResourceLootData*> woodData{this, "woodData"};
    Setting<int> numGold{this, "numGold", 150};
    Setting<float> damage{this, "damage", 0.075f};
    bool bestOutcome = false;
};

// Each finished event in this source has a line here. AmbushEvent has none, since its protected
// constructor means it exists only as a base. A new event needs its own line beside these.
TESSAL_COMPONENT(NuclearNucleusEvent);
TESSAL_COMPONENT(RoyalEntranceEvent);
TESSAL_COMPONENT(SomebodysWatchingMeEvent);
TESSAL_COMPONENT(PerilsOfYouthEvent);
TESSAL_COMPONENT(ProsperitreeEvent);
TESSAL_COMPONENT(SnackBitesBackEvent);
TESSAL_COMPONENT(StripeForTheTakingEvent);
TESSAL_COMPONENT(TreacherousTreasureEvent);
TESSAL_COMPONENT(WinnerTakesAllEvent);
TESSAL_COMPONENT(WorkSmarterNotHarderEvent);

}  // namespace Tessal
