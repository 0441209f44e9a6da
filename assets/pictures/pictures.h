#pragma once

namespace mirel {

// Registers the artwork under ":/pictures/". The resources register themselves at
// start-up; calling this too is harmless and keeps them in a build that drops
// unreferenced objects of static libraries.
void initPictures();

} // namespace mirel
