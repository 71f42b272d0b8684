#pragma once
// Everything window code needs: forms, controls, control arrays, message boxes and the
// program services.

#include "platform/ui/buttons.h"
#include "platform/ui/constants.h"
#include "platform/ui/control.h"
#include "platform/ui/control_array.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/event.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image_control.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/pictures.h"
#include "platform/ui/program.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/render.h"
#include "platform/ui/text_box.h"
