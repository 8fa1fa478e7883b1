/*
 * Animates the ribbon's scale, from whatever it is at the time, so SetScaleToZero has to come
 * before the first ScaleInFromZero.
 */
#include "game/adventure/banner/BannerTitle.h"

namespace Tessal {

TESSAL_COMPONENT(BannerTitle);

void BannerTitle::ScaleInFromZero(float delay) {
    self.ScaleTo(1, 1).SetDelay(delay).SetEase(Ease::OutElastic);
}

void BannerTitle::ScaleToZero(float delay) {
    self.ScaleTo(0, 0.5f).SetDelay(delay).SetEase(Ease::InQuad);
}

void BannerTitle::BounceScaleWithTitle(std::string newTitle) {
    // Grows for 0.25 seconds, then shrinks for 0.25.
    self.ScaleTo(1.5f, 0.25f).SetEase(Ease::InBack).OnComplete(this, [this, newTitle] {
        SetTitle(newTitle);
        self.ScaleTo(1, 0.25f);
    });
}

}  // namespace Tessal
