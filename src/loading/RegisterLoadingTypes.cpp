/*
 * The classes are added one by one to the ClassDB the caller passes in; a further component needs
 * both its include and an add line here.
 */
#include "loading/RegisterLoadingTypes.h"

#include "engine/core/ClassDB.h"
#include "loading/LoadSceneButton.h"
#include "loading/Loading.h"
#include "loading/LoadingScreen.h"
#include "loading/MenuS.h"
#include "loading/audiosourcehandler.h"
#include "loading/RestartButton.h"

namespace gw {

void registerLoadingTypes(ClassDB& classes) {
    classes.add<Loading>();
    classes.add<LoadingScreen>();
    classes.add<LoadSceneButton>();
    classes.add<RestartButton>();
    classes.add<MenuS>();
    classes.add<audiosourcehandler>();
}

} // namespace gw
