/*
 * Adds the UI component classes to the ClassDB the caller passes in, and keeps no state of its
 * own. A class named here needs its header included above, because the template call takes the
 * type itself; Selectable is not added here.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/ClassDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalWindow.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace gw {

void registerUITypes(ClassDB& classes) {
    classes.add<Canvas>();
    classes.add<CanvasGroup>();
    classes.add<RectTransform>();
    classes.add<Text>();
    classes.add<Image>();
    classes.add<RawImage>();
    classes.add<Button>();
    classes.add<Toggle>();
    classes.add<Slider>();
    classes.add<ScrollRect>();
    classes.add<ModalWindow>();
}

} // namespace gw
