#pragma once

#include <QString>

namespace chimora {

// Creates the missing folders of `folder`, each private to the user (0700), since what Chimora
// keeps in them is the user's own notes. Folders that exist keep their mode. False when one could
// not be created.
bool make_private_folders(const QString& folder);

}  // namespace chimora
