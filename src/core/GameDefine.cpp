/*
 * Takes the support group from DEEPWARD_SUPPORT_GROUP, which the build has to define.
 */
#include "core/GameDefine.h"

const char* const Deepward::GameDefine::SUPPORT_GROUP_NUMBER = DEEPWARD_SUPPORT_GROUP;
