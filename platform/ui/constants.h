#pragma once
// The named values of the original toolkit that window code compares against: key
// codes (Windows virtual keys), shift masks, mouse buttons, message-box buttons and
// answers, mouse pointers, scale modes, window states and a few colours.

#include <cstdint>

namespace platform::ui {

// Shift mask of key and mouse events (summed).
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Mouse buttons.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// Key codes (Windows virtual keys).
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyPause = 19;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48;
inline constexpr int vbKey1 = 49;
inline constexpr int vbKey2 = 50;
inline constexpr int vbKey3 = 51;
inline constexpr int vbKey4 = 52;
inline constexpr int vbKey5 = 53;
inline constexpr int vbKey6 = 54;
inline constexpr int vbKey7 = 55;
inline constexpr int vbKey8 = 56;
inline constexpr int vbKey9 = 57;
inline constexpr int vbKeyA = 65;
inline constexpr int vbKeyB = 66;
inline constexpr int vbKeyC = 67;
inline constexpr int vbKeyD = 68;
inline constexpr int vbKeyE = 69;
inline constexpr int vbKeyF = 70;
inline constexpr int vbKeyG = 71;
inline constexpr int vbKeyH = 72;
inline constexpr int vbKeyI = 73;
inline constexpr int vbKeyJ = 74;
inline constexpr int vbKeyK = 75;
inline constexpr int vbKeyL = 76;
inline constexpr int vbKeyM = 77;
inline constexpr int vbKeyN = 78;
inline constexpr int vbKeyO = 79;
inline constexpr int vbKeyP = 80;
inline constexpr int vbKeyQ = 81;
inline constexpr int vbKeyR = 82;
inline constexpr int vbKeyS = 83;
inline constexpr int vbKeyT = 84;
inline constexpr int vbKeyU = 85;
inline constexpr int vbKeyV = 86;
inline constexpr int vbKeyW = 87;
inline constexpr int vbKeyX = 88;
inline constexpr int vbKeyY = 89;
inline constexpr int vbKeyZ = 90;
inline constexpr int vbKeyNumpad0 = 96;
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF3 = 114;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF5 = 116;
inline constexpr int vbKeyF6 = 117;
inline constexpr int vbKeyF7 = 118;
inline constexpr int vbKeyF8 = 119;
inline constexpr int vbKeyF9 = 120;
inline constexpr int vbKeyF10 = 121;
inline constexpr int vbKeyF11 = 122;
inline constexpr int vbKeyF12 = 123;
inline constexpr int vbKeySlash = 191;  // the "/?" key

// Message-box buttons (added to a default-button choice).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message-box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Mouse pointers.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizePointer = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;

// Scale modes of forms and picture boxes.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;

// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// BackStyle of labels.
inline constexpr int vbTransparent = 0;
inline constexpr int vbOpaque = 1;

// Alignment of labels and text boxes.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Form BorderStyle.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

// Modal Show.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// ZOrder positions.
inline constexpr int vbBringToFront = 0;
inline constexpr int vbSendToBack = 1;

// FillStyle.
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;

// PopupMenu flags.
inline constexpr int vbPopupMenuLeftAlign = 0;
inline constexpr int vbPopupMenuRightButton = 2;

// Colours (&HBBGGRR).
inline constexpr uint32_t vbBlack = 0x000000;
inline constexpr uint32_t vbRed = 0x0000FF;
inline constexpr uint32_t vbGreen = 0x00FF00;
inline constexpr uint32_t vbYellow = 0x00FFFF;
inline constexpr uint32_t vbBlue = 0xFF0000;
inline constexpr uint32_t vbMagenta = 0xFF00FF;
inline constexpr uint32_t vbCyan = 0xFFFF00;
inline constexpr uint32_t vbWhite = 0xFFFFFF;
// The colour of window backgrounds and buttons (the classic button face).
inline constexpr uint32_t vbButtonFace = 0xC8D0D4;
// The colour of list and text box backgrounds.
inline constexpr uint32_t vbWindowBackground = 0xFFFFFF;

// Twips per pixel at the usual screen setting.
inline constexpr int kTwipsPerPixel = 15;

// RGB(r, g, b) = r + 256 g + 65536 b.
constexpr uint32_t RGB(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         (static_cast<uint32_t>(b & 0xFF) << 16);
}

}  // namespace platform::ui
