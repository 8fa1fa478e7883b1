/*
 * Finds an object's TextBounds, or gives null rather than attach one.
 */
#include "engine/text/TextBounds.h"

namespace Tessal {

const TextBounds* TextBounds::Find(const QObject& object) {
    return qobject_cast<const TextBounds*>(qmlAttachedPropertiesObject<TextBounds>(&object, false));
}

}  // namespace Tessal
