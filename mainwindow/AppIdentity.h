// Who the program is to the system: the names its settings and data folders go under, its
// desktop entry and its window icon. Set once the application object exists.
#pragma once

void setApplicationIdentity();
