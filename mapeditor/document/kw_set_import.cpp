#include "mapeditor/document/kw_set_import.h"

#include "platform/ui/message_box.h"

namespace mapeditor {

void ImportKWSet() {
  platform::ui::MsgBox("This editor does not import KW sets; the map is unchanged.",
                       platform::ui::vbInformation);
}

}  // namespace mapeditor
