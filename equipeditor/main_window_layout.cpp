// The design of the main window: positions, captions and tooltips of its controls,
// and the connection of their events to the window's handlers.

#include "equipeditor/main_window.h"

#include "equipeditor/equipment_state.h"

namespace equipeditor {

using Field = EquipmentField;

namespace {

// Design positions are kept in twips, 15 to the pixel.
constexpr int T(int pixels) { return pixels * ui::kTwipsPerPixel; }

// Callers give pixels and Move gets twips: a width of 52 becomes 780.
void Place(ui::Control& c, int x, int y, int w, int h) { c.Move(T(x), T(y), T(w), T(h)); }

// The index is the field number, 0 being the name, so an entry inserted or moved would shift the
// captions of the fields after it. Fields 44 and 45 have no entry because they are chosen in the
// nation lists.
constexpr const char* kFieldCaptions[44] = {
    "Name",
    "Class",
    "Soft Attack",
    "Hard Attack",
    "Air Attack",
    "Naval Attack",
    "Ground Defence",
    "Air Defence",
    "Close Defence",
    "Target Type",
    "Bomb Load 0=AA",
    "long term suppression",
    "Initiative",
    "Weapon Range",
    "Spotting Value",
    "Surface/Air Unit",
    "Move Mode",
    "Move Allowance",
    "Max Fuel",
    "Max Ammo",
    "Anti-Sub Attack",
    "X3",
    "Purchase / 12",
    "Image",
    "unused",
    "Animatiion",
    "X5 ?",
    "Release Month",
    "Release Year",
    "Last Year Avail",
    "Passenger Type",
    "Move Sound",
    "Grnd Att Sound",
    "Air Att / Def Snd",
    "Naval Att / Def Snd",
    "Bridging....................",
    "Engineer / Pioniere...",
    "Sea Mine Laying .....",
    "AD Value................",
    "Strength Tile row",
    "Big Icon Number",
    "Capacity..........",
    "Carrier Based.....",
    "Size Rating.......",
};

}  // namespace

// A field without a box, such as 44 or -1, gives an empty string rather than a null pointer, so
// the result can go straight to SetCaption.
const char* FieldCaption(int field) {
  return field >= 0 && field <= FieldNumber(Field::BoxLast) ? kFieldCaptions[field] : "";
}

// Only events are connected here; captions and positions wait for InitializeComponent. The form's
// own events need no connection because they are virtual overrides. As this runs while
// MainWindow() builds its static object, nothing called from here may call MainWindow() again.
Form1::Form1() : ui::Form("Form1") {
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
  UI_HANDLE(Command4, Click, Command4_Click);
  UI_HANDLE(Command5, Click, Command5_Click);
  UI_HANDLE(Command6, Click, Command6_Click);
  UI_HANDLE(Command7, Click, Command7_Click);
  UI_HANDLE(Command8, Click, Command8_Click);
  UI_HANDLE(Command9, Click, Command9_Click);
  UI_HANDLE(Command10, Click, Command10_Click);
  UI_HANDLE(Command11, Click, Command11_Click);
  UI_HANDLE(Command12, Click, Command12_Click);
  UI_HANDLE(Command13, Click, Command13_Click);
  UI_HANDLE(Label5, Click, Label5_Click);
  UI_HANDLE(Label6, Click, Label6_Click);
  UI_HANDLE(Label5, MouseMove, Label5_MouseMove);
  UI_HANDLE(Label6, MouseMove, Label6_MouseMove);
  // Selecting an entry from code raises Click as well. UpdateNationsBoxes therefore sets
  // ShowingRecordNations around its selections, so that showing a record does not save it.
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
  UI_HANDLE(List3, Click, List3_Click);
  UI_HANDLE(List4, Click, List4_Click);
  UI_HANDLE(OpenFile, Click, OpenFile_Click);
  UI_HANDLE(SaveText, Click, SaveText_Click);
  UI_HANDLE(MakeCSV, Click, MakeCSV_Click);
  UI_HANDLE(CreateEqp, Click, CreateEqp_Click);
  UI_HANDLE(IconList, Click, IconList_Click);
  UI_HANDLE(mText, Click, mText_Click);
  UI_HANDLE(file_exit, Click, file_exit_Click);
  UI_HANDLE(Edit_Copy, Click, Edit_Copy_Click);
  UI_HANDLE(Edit_Paste, Click, Edit_Paste_Click);
  UI_HANDLE(mCheckStuff, Click, mCheckStuff_Click);
  UI_HANDLE(mCreateEQS, Click, mCreateEQS_Click);
  UI_HANDLE(mFilter, Click, mFilter_Click);
  UI_HANDLE(mPack, Click, mPack_Click);
  UI_HANDLE(mNationUpdate, Click, mNationUpdate_Click);
  UI_HANDLE(mAverageFactors, Click, mAverageFactors_Click);
  UI_HANDLE(mListUnits, Click, mListUnits_Click);
  UI_HANDLE(mVnum, Click, mVnum_Click);
  // One connection serves all 44 boxes and passes the index of the box that got the focus. The
  // handler acts on box 0 alone.
  Text1.Connect(&ui::TextBox::GotFocus, "Text1_GotFocus", [this](int Index) { Text1_GotFocus(Index); });
}

void Form1::InitializeComponent() {
  // This caption is provisional: Form_Load sets it again with the value of EditorVersion.
  SetCaption("New TRZ e-file editor v1");
  // The contents just fit: the nation lists end at 905 + 104 = 1009 across, and the message line
  // at 616 + 18 = 634 down.
  SetInnerPixelSize(1015, 640);

  // The ampersand marks the letter that opens the menu together with Alt.
  mFile.SetCaption("&File");
  OpenFile.SetCaption("Open Equipment File");
  SaveText.SetCaption("Create Text File");
  MakeCSV.SetCaption("Create .csv File");
  CreateEqp.SetCaption("Create .eqp from .csv ");
  IconList.SetCaption("Create Icon List");
  mText.SetCaption("Read Text File");
  file_exit.SetCaption("Exit");
  mEdit.SetCaption("&Edit");
  Edit_Copy.SetCaption("Copy Unit Values");
  Edit_Paste.SetCaption("Paste Copied Values");
  mOptions.SetCaption("&Options");
  mCheckStuff.SetCaption("Check Stuff");
  mCreateEQS.SetCaption("Create Country EQS files");
  mFilter.SetCaption("Filter Units by Class");
  mPack.SetCaption("Pack File");
  mNationUpdate.SetCaption("Update Nation fields from EQS files");
  mAverageFactors.SetCaption("Figure Unit Cost");
  mListUnits.SetCaption("&Units");
  mHelp.SetCaption("&Help");
  mVnum.SetCaption("Version Number");

  // The name along the top, the classes down the left edge.
  Label1(0).SetCaption(FieldCaption(0));
  Place(Label1(0), 10, 11, 40, 18);
  Place(Text1(0), 55, 8, 260, 22);
  // A name is stored in 20 characters: the box takes no more.
  Text1(0).SetMaxLength(kNameBytes);
  Label1(FieldNumber(Field::Class)).SetCaption(FieldCaption(FieldNumber(Field::Class)));
  Place(Label1(FieldNumber(Field::Class)), 10, 40, 70, 18);
  // The list ends at 58 + 370 = 428, just above the frame that starts at 440.
  Place(List3, 10, 58, 130, 370);

  // Fields 1 to 30 in three columns of caption and box.
  auto N = [](EquipmentField field) { return FieldNumber(field); };
  // For fields 1 to 30 only, since Label1 ends there. The caption is 28 high and starts at y + 1,
  // so two wrapped lines fit in the usual row step of 30.
  auto placeField = [this](int k, int column, int y) {
    // Columns 0, 1 and 2 start at 150, 330 and 510. With the offset of 114 their boxes start at
    // 264, 444 and 624.
    const int x = 150 + 180 * column;
    ui::Label& caption = Label1(k);
    caption.SetCaption(FieldCaption(k));
    caption.SetWordWrap(true);
    Place(caption, x, y + 1, 110, 28);
    Place(Text1(k), x + 114, y, 52, 22);
  };
  // Field 1 has its box beside the class caption; the list sets it.
  Place(FieldBox(Field::Class), 88, 37, 52, 20);
  // The row follows from the distance to the first field: Soft Attack (2) sits at 40 and Target
  // Type (9) at 40 + 30 * 7 = 250.
  for (int k = N(Field::SoftAttack); k <= N(Field::TargetType); ++k)
    placeField(k, 0, 40 + 30 * (k - N(Field::SoftAttack)));
  // This field and the next are placed singly because each has an extra caption line below it.
  // That is why the step from 280 to 322 is wider than 30.
  placeField(N(Field::BombLoad), 0, 280);
  Label10.SetCaption("Torpedo Attack");
  Place(Label10, 150, 296, 110, 16);
  placeField(N(Field::LongTermSuppression), 0, 322);
  Label23.SetCaption("(0=No 1=Yes)");
  Place(Label23, 150, 352, 110, 16);

  for (int k = N(Field::Initiative); k <= N(Field::SurfaceOrAir); ++k)
    placeField(k, 1, 40 + 30 * (k - N(Field::Initiative)));
  // Surface and Air act as buttons for the box above them: a click puts 0 or 1 into it.
  Label5.SetCaption("Surface");
  Place(Label5, 340, 164, 60, 18);
  Label6.SetCaption("Air");
  Place(Label6, 420, 164, 40, 18);
  // Two horizontal lines, at 158 and 186, enclose the pair of labels. They end at 496, the right
  // edge of the boxes in this column.
  Line1.SetX1(T(334)); Line1.SetY1(T(158)); Line1.SetX2(T(496)); Line1.SetY2(T(158));
  Line2.SetX1(T(334)); Line2.SetY1(T(186)); Line2.SetX2(T(496)); Line2.SetY2(T(186));
  placeField(N(Field::MoveMode), 1, 194);
  Place(List2, 334, 222, 162, 92);
  Label9.SetCaption("uses fuel");
  Place(Label9, 334, 318, 162, 18);
  // The same pattern for the move modes: box, list and fuel caption lie between 190 and 340, so
  // moving one of them means checking these lines too.
  Line3.SetX1(T(330)); Line3.SetY1(T(190)); Line3.SetX2(T(500)); Line3.SetY2(T(190));
  Line4.SetX1(T(330)); Line4.SetY1(T(340)); Line4.SetX2(T(500)); Line4.SetY2(T(340));
  // The rows start again at 350, below the move-mode block. Max Ammo, the third, ends at 410 + 22
  // = 432, still clear of the frame.
  for (int k = N(Field::MoveRate); k <= N(Field::MaxAmmo); ++k)
    placeField(k, 1, 350 + 30 * (k - N(Field::MoveRate)));

  for (int k = N(Field::AntiSubAttack); k <= N(Field::DesignLast); ++k)
    placeField(k, 2, 40 + 30 * (k - N(Field::AntiSubAttack)));

  // Fields 31 to 43: the group "Extra Stuff" along the bottom.
  Frame1.SetCaption("Extra Stuff");
  for (int k = N(Field::ExtraFirst); k <= N(Field::ExtraLast); ++k) {
    // Box and caption go into the frame before they are placed, since the positions given below
    // count from the frame's corner and not from the window's.
    Text1(k).SetContainer(&Frame1);
    Label3(k).SetContainer(&Frame1);
  }
  Place(Frame1, 10, 440, 680, 170);
  // Three columns: the sounds and bridging, engineer to big icon, the carrier fields.
  for (int k = N(Field::ExtraFirst); k <= N(Field::ExtraLast); ++k) {
    // Each column counts its rows from its own first field. Field 38 is past Bridging (35) but not
    // past Big Icon (40), so it gets column 1 and row 38 - 36 = 2, which is x 235 and y 78.
    const int column = k <= N(Field::Bridging) ? 0 : (k <= N(Field::BigIcon) ? 1 : 2);
    const int row = k <= N(Field::Bridging)  ? k - N(Field::ExtraFirst)
                    : k <= N(Field::BigIcon) ? k - N(Field::Engineer)
                                             : k - N(Field::CarrierCapacity);
    const int x = 10 + 225 * column;
    const int y = 20 + 29 * row;
    // Captions from 31 on belong to Label3, whose indexes start at 31, so k is used unchanged.
    Label3(k).SetCaption(FieldCaption(k));
    Place(Label3(k), x, y + 3, 150, 18);
    Place(Text1(k), x + 152, y, 52, 22);
  }
  Label3(N(Field::StrengthTileRow))
      .SetToolTipText("Which row of Factors.bmp to use for strength tile. (0=Nation Normal.)");
  // Placeholder text: ShowProgress replaces it, and hides the label when given a blank text.
  Label21.SetCaption("messages progress");
  Place(Label21, 10, 616, 680, 18);

  // The record buttons, the icon and the filter on the right.
  Command2.SetCaption("Prev");
  Command2.SetToolTipText("Get previous record.");
  Place(Command2, 700, 8, 56, 24);
  // The number box sits between Prev and Next. Write and Read take their record number from its
  // text, not from RecNum.
  Place(Text33, 760, 9, 56, 22);
  Command1.SetCaption("Next");
  Command1.SetToolTipText("Get next record.");
  Place(Command1, 820, 8, 56, 24);
  Command5.SetCaption("Read");
  Command5.SetToolTipText("Read record number in box above.");
  Place(Command5, 700, 42, 90, 26);
  Command3.SetCaption("Write (F5)");
  Command3.SetToolTipText("Save changes to this record.");
  Place(Command3, 700, 72, 90, 26);
  Command4.SetCaption("Clear");
  Command4.SetToolTipText("Clear all boxes.");
  Place(Command4, 700, 102, 90, 26);
  Command7.SetCaption("Add");
  Command7.SetToolTipText("Add this record as new to end of file.");
  Place(Command7, 700, 132, 90, 26);
  Command11.SetCaption("Delete");
  Place(Command11, 700, 162, 90, 26);

  // Pixel scale applies to coordinates inside the picture; its own place is still given in twips
  // through Place.
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture1.SetBorderStyle(1);
  // The box is four pixels wider and higher than the default icon cell of 60 by 50. A larger cell
  // size from hex_info.txt does not change it here.
  Place(Picture1, 800, 42, 64, 54);
  Label22.SetCaption("icon number");
  Place(Label22, 800, 100, 90, 18);
  Command8.SetCaption("Change Icon");
  Place(Command8, 800, 122, 90, 26);
  Command13.SetCaption("Export Icon");
  Place(Command13, 800, 152, 90, 26);
  Command10.SetCaption("Write Record to  Export File");
  Place(Command10, 700, 200, 190, 26);
  Command12.SetCaption("Append All to Export File");
  Place(Command12, 700, 230, 190, 26);
  Command6.SetCaption("Set Filters");
  Place(Command6, 700, 270, 90, 26);
  Command9.SetCaption("Show All Classes");
  Place(Command9, 794, 270, 106, 26);
  Label2.SetCaption("Filtered Class");
  Place(Label2, 700, 302, 200, 18);

  // The nation lists at the far right.
  LabelUsedBy.SetCaption("Country Used By");
  Place(LabelUsedBy, 905, 8, 104, 18);
  // Both nation lists are empty at this point. ReadNationsFile fills them with the same entries in
  // the same order, so one position means the same nation in either.
  Place(List1, 905, 26, 104, 280);
  LabelOrigin.SetCaption("Country of Origin");
  Place(LabelOrigin, 905, 316, 104, 18);
  Place(List4, 905, 334, 104, 276);
}

}  // namespace equipeditor
