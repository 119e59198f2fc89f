/*
 * Places the alert file under the user's data folder, with no earlier place to read in.
 */
#include "store/alert_file_place.h"

#include "store/home_folders.h"

namespace chimora {

alert_file_place alert_file_place::for_this_system() {
    return {home_folders::data_home() + QStringLiteral("/chimora/chimora.ini"), {}};
}

}  // namespace chimora
