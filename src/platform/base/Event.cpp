/*
 * Holds the one compiled Event<> that the header declares extern.
 */
#include "platform/base/Event.h"

template class Event<>;
