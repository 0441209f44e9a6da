#include "pictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPicturesResource() { Q_INIT_RESOURCE(pictures); }

namespace mirel {

void initPictures() { initPicturesResource(); }

} // namespace mirel
