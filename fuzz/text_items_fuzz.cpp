// The text item reader every table file goes through: items read as text, numbers of
// each width and whole lines, in turn, until the text ends.

#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/files/errors.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::files::TextInput in;
  in.OpenText(std::string(trz::fuzz::AsText(data, size)), "fuzz.txt");
  for (int k = 0; !in.Eof() && k < 100000; ++k) {
    try {
      switch (k % 8) {
        case 0: in.ReadItem(); break;
        case 1: in.ReadInt(); break;
        case 2: in.ReadLong(); break;
        case 3: in.ReadByte(); break;
        case 4: in.ReadSingle(); break;
        case 5: in.ReadDouble(); break;
        case 6: in.ReadLine(); break;
        default: in.Skip(); in.LineNumber(); break;
      }
    } catch (const platform::files::EndOfFile&) {
      break;
    } catch (const platform::files::FileFormatError&) {
    }
  }
  return 0;
}
