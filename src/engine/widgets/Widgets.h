// Every widget at once, for code that uses many of them, such as generated view classes.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
