/*
 * Runs a sample screen of widgets: tabbed sheets, a choice row, a switch, a greeting and a figure
 * that can be poked and healed. OnCreate wires the handlers, and health ties the last part
 * together: Poke lowers it, Rest picks the pose and button state from it, and Heal restores it and
 * closes the dialog.
 */
#include "game/devtools/Gallery.h"

#include "base/Lists.h"

namespace Tessal {

namespace {

constexpr int FullHealth = 20;
constexpr int PokeDamage = 5;
constexpr float FadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(Gallery);

void Gallery::OnCreate() {
    for (int i = 0; i < Count(tabs); ++i) tabs[i].OnTap(this, &Gallery::ShowSheet, i);
    for (int i = 0; i < Count(choices); ++i) choices[i].OnTap(this, &Gallery::Choose, i);
    backButton.OnTap(this, [this] { Destroy(); });
    soundSwitch.OnTap(this, &Gallery::ToggleSound);
    greetButton.OnTap(this, &Gallery::Greet);
    pokeButton.OnTap(this, &Gallery::Poke);
    dialogButton.OnTap(this, &Gallery::OpenDialog);
    closeButton.OnTap(this, &Gallery::CloseDialog);
    healButton.OnTap(this, &Gallery::Heal);
    Subscribe(nameInput.OnChange(), [this](const std::string& name) { greetButton.SetInteractable(!name.empty()); });
    Subscribe(nameInput.OnSubmit(), &Gallery::Greet);
    SetHealth(FullHealth);
}

void Gallery::ShowSheet(int index) {
    for (int i = 0; i < Count(tabs); ++i) {
        tabs[i].Set("selected", i == index);
        // Sheets pair with tabs by index; at() throws if a tab has no sheet.
        sheets.at(i).SetActive(i == index);
    }
    scroll.SetScroll(0);
}

void Gallery::Choose(int index) {
    for (int i = 0; i < Count(choices); ++i) choices[i].Set("selected", i == index);
}

void Gallery::ToggleSound() {
    soundOn = !soundOn;
    soundSwitch.Set("selected", soundOn);
}

void Gallery::Greet() {
    // Escaping makes typed markup appear as text instead of changing the greeting's format.
    greeting.SetText("Well met, <b>" + EscapeRichText(nameInput.GetText()) + "</b>!");
}

void Gallery::Poke() {
    SetHealth(health - PokeDamage);
    // Stays off until the hit animation ends in Rest, so one animation costs one poke. From 20,
    // four pokes reach 0, and Rest then keeps the button off.
    pokeButton.SetInteractable(false);
    figure.Play("hit", false, Callback(this, &Gallery::Rest));
}

void Gallery::Rest() {
    figure.Play(health > 0 ? "idle-battle" : "idle-defeat", true);
    pokeButton.SetInteractable(health > 0);
}

void Gallery::OpenDialog() {
    overlay.SetActive(true);
    overlay.SetInteractable(true);
    overlay.SetAlpha(0);
    overlay.FadeTo(1, FadeSeconds);
    dialog.SetScale(0.8f);
    dialog.ScaleTo(1, FadeSeconds).SetEase(Ease::OutBack);
}

void Gallery::CloseDialog() {
    overlay.SetInteractable(false);
    // Hidden only once the fade is done; input is cut off at once.
    overlay.FadeTo(0, FadeSeconds).OnComplete(this, [this] { overlay.SetActive(false); });
}

void Gallery::Heal() {
    // Must come before Rest, which reads health.
    SetHealth(FullHealth);
    Rest();
    CloseDialog();
}

void Gallery::SetHealth(int points) {
    health = points;
    healthText.SetText(std::to_string(health) + " / " + std::to_string(FullHealth));
    // The cast avoids integer division: 15 of 20 fills 0.75, not 0.
    healthGauge.FillTo(static_cast<float>(health) / FullHealth, FadeSeconds);
}

}  // namespace Tessal
