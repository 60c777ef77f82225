// The program's own graphics as the window gets them from its resources: the symbol font
// "Pulse", whose pictograms the outputs and notifications pages draw, and the icons.

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Every character the pages and hints write in the symbol font, and the plain ones that appear
// in timing texts around them ("2,5 < 7,0 > x 3").
const QString kPictograms = QStringLiteral("<>*+$12345");
const QString kAllCharacters = QStringLiteral(" .,<>*+$0123456789xX");

// Glyph geometry at a pixel size of 100: levels, digits and pictograms are 70 px high, drawn
// with an 8 px pen; a level symbol is 60 px wide.
constexpr int kPixelSize = 100;
constexpr int kCap = 70;
constexpr int kPen = 8;
constexpr int kLevelWidth = 60;

QByteArray FontBytes() {
  QFile File(QStringLiteral(":/fonts/Pulse.ttf"));
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll();
}

// The family is registered once for the whole run, as the program does at start.
int PulseFontId() {
  static const int Id = QFontDatabase::addApplicationFontFromData(FontBytes());
  return Id;
}

QFont PulseFont() {
  PulseFontId();
  QFont Font(QStringLiteral("Pulse"));
  Font.setPixelSize(kPixelSize);
  // Unhinted, so the outlines land where the design puts them.
  Font.setHintingPreference(QFont::PreferNoHinting);
  return Font;
}

// A text drawn black on white, its baseline at row Baseline(), as wide as its advance (or
// AWidth, when given, so that several renderings can be compared pixel by pixel).
QImage Render(const QString& AText, int AWidth = 0) {
  const QFont Font = PulseFont();
  const QFontMetrics Metrics(Font);
  const int Width = AWidth > 0 ? AWidth : Metrics.horizontalAdvance(AText);
  QImage Image(Width, Metrics.height(), QImage::Format_Grayscale8);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Painter.setFont(Font);
  Painter.setPen(Qt::black);
  Painter.drawText(0, Metrics.ascent(), AText);
  return Image;
}

int Baseline() { return QFontMetrics(PulseFont()).ascent(); }

bool Ink(const QImage& AImage, int AX, int AY) {
  return AX >= 0 && AY >= 0 && AX < AImage.width() && AY < AImage.height() &&
         qGray(AImage.pixel(AX, AY)) < 128;
}

int InkCount(const QImage& AImage) {
  int Count = 0;
  for (int Y = 0; Y < AImage.height(); ++Y)
    for (int X = 0; X < AImage.width(); ++X)
      Count += Ink(AImage, X, Y);
  return Count;
}

// Rows of the centres of the low and the high level.
int LowRow() { return Baseline() - kPen / 2; }
int HighRow() { return Baseline() - kCap + kPen / 2; }

TEST(PulseFont, RegistersFromTheResourceUnderTheFamilyPulse) {
  const QByteArray Bytes = FontBytes();
  ASSERT_FALSE(Bytes.isEmpty()) << "no font in the resources";
  EXPECT_LT(Bytes.size(), 16 * 1024) << "the symbol font should stay small";
  const int Id = PulseFontId();
  ASSERT_GE(Id, 0) << "the font data was refused";
  EXPECT_EQ(QFontDatabase::applicationFontFamilies(Id), QStringList{QStringLiteral("Pulse")});
  EXPECT_EQ(QFontInfo(PulseFont()).family(), QStringLiteral("Pulse"));
}

TEST(PulseFont, HasAGlyphForEveryCharacterThePagesUse) {
  const QRawFont Raw(FontBytes(), kPixelSize);
  ASSERT_TRUE(Raw.isValid());
  EXPECT_EQ(Raw.familyName(), QStringLiteral("Pulse"));
  const QFontMetrics Metrics(PulseFont());
  for (const QChar Character : kAllCharacters) {
    EXPECT_TRUE(Raw.supportsCharacter(Character))
        << "missing in the file: " << Character.toLatin1();
    EXPECT_TRUE(Metrics.inFontUcs4(Character.unicode()))
        << "missing in the family: " << Character.toLatin1();
  }
}

TEST(PulseFont, EveryVisibleCharacterDrawsSomething) {
  for (const QChar Character : kAllCharacters) {
    if (Character == QLatin1Char(' ')) continue;
    EXPECT_GT(InkCount(Render(Character)), 20) << "blank glyph: " << Character.toLatin1();
  }
  EXPECT_EQ(InkCount(Render(QStringLiteral(" "))), 0);
}

TEST(PulseFont, NoTwoCharactersLookAlike) {
  // Drawn on canvases of one size, any two must differ in a fair number of pixels: the same
  // or a barely changed outline under two characters would make two action types, or two
  // notification kinds, indistinguishable in a cell.
  const QString Characters = kPictograms + QStringLiteral(".,06789xX");
  std::vector<QImage> Images;
  for (const QChar Character : Characters)
    Images.push_back(Render(Character, 2 * kPixelSize));
  for (std::size_t A = 0; A < Images.size(); ++A)
    for (std::size_t B = A + 1; B < Images.size(); ++B) {
      int Different = 0;
      for (int Y = 0; Y < Images[A].height(); ++Y)
        for (int X = 0; X < Images[A].width(); ++X)
          Different += Ink(Images[A], X, Y) != Ink(Images[B], X, Y);
      EXPECT_GT(Different, 100) << "'" << Characters[A].toLatin1() << "' and '"
                                << Characters[B].toLatin1() << "' look alike";
    }
}

TEST(PulseFont, LessThanStepsUpAndGreaterThanStepsDown) {
  ASSERT_EQ(QFontMetrics(PulseFont()).horizontalAdvance(QStringLiteral("<")), kLevelWidth);
  const QImage Up = Render(QStringLiteral("<"));
  const int Left = 2, Right = kLevelWidth - 3;
  EXPECT_TRUE(Ink(Up, Left, LowRow()));
  EXPECT_TRUE(Ink(Up, Right, HighRow()));
  EXPECT_FALSE(Ink(Up, Left, HighRow()));
  EXPECT_FALSE(Ink(Up, Right, LowRow()));
  // The step itself, half way.
  EXPECT_TRUE(Ink(Up, kLevelWidth / 2, Baseline() - kCap / 2));

  const QImage Down = Render(QStringLiteral(">"));
  EXPECT_TRUE(Ink(Down, Left, HighRow()));
  EXPECT_TRUE(Ink(Down, Right, LowRow()));
  EXPECT_FALSE(Ink(Down, Left, LowRow()));
  EXPECT_FALSE(Ink(Down, Right, HighRow()));
  EXPECT_TRUE(Ink(Down, kLevelWidth / 2, Baseline() - kCap / 2));
}

TEST(PulseFont, LessThanAndGreaterThanJoinIntoOneRectangularPulse) {
  const QImage Pulse = Render(QStringLiteral("<>"));
  // The high level runs unbroken from the rising to the falling edge, across the joint of the
  // two glyphs; under it, nothing.
  for (int X = kLevelWidth / 2 + kPen; X < 3 * kLevelWidth / 2 - kPen; ++X) {
    EXPECT_TRUE(Ink(Pulse, X, HighRow())) << "gap in the high level at column " << X;
    EXPECT_FALSE(Ink(Pulse, X, LowRow())) << "ink under the pulse at column " << X;
  }
  // Low on both sides.
  EXPECT_TRUE(Ink(Pulse, 1, LowRow()));
  EXPECT_TRUE(Ink(Pulse, 2 * kLevelWidth - 2, LowRow()));
}

TEST(PulseFont, ThreeDotsStayOnTheLowLevel) {
  // "..." means no action: nothing may rise off the idle line.
  const QImage None = Render(QStringLiteral("..."));
  EXPECT_GT(InkCount(None), 0);
  for (int Y = 0; Y < None.height(); ++Y)
    for (int X = 0; X < None.width(); ++X)
      if (Ink(None, X, Y)) {
        ASSERT_GE(Y, Baseline() - kPen - 1) << "ink above the low level at " << X << "," << Y;
        ASSERT_LE(Y, Baseline() + 1) << "ink below the baseline at " << X << "," << Y;
      }
  // A dotted line, not a solid one: it must not pass for a level.
  int Gaps = 0;
  for (int X = 1; X < None.width(); ++X)
    Gaps += Ink(None, X - 1, LowRow()) && !Ink(None, X, LowRow());
  EXPECT_GE(Gaps, 3);
}

TEST(PulseFont, ActionTypePictogramsAreFramed) {
  // "1".."5" stand alone in a hint; their frame keeps them from reading as bare levels.
  for (const QChar Character : QStringLiteral("12345")) {
    const QImage Image = Render(Character);
    const int Middle = Image.width() / 2;
    int Top = 0, Bottom = 0;
    for (int Y = 0; Y < Image.height(); ++Y) {
      if (Ink(Image, Middle, Y) && Top == 0) Top = Y;
      if (Ink(Image, Middle, Y)) Bottom = Y;
    }
    EXPECT_NEAR(Top, Baseline() - kCap, 2) << Character.toLatin1();
    EXPECT_NEAR(Bottom, Baseline() - 1, 2) << Character.toLatin1();
    int Left = -1, Right = -1;
    const int Row = Baseline() - kCap / 2;
    for (int X = 0; X < Image.width(); ++X)
      if (Ink(Image, X, Row)) {
        if (Left < 0) Left = X;
        Right = X;
      }
    EXPECT_GE(Left, 0) << Character.toLatin1();
    EXPECT_GT(Right - Left, kCap * 3 / 4) << Character.toLatin1();
  }
}

QImage Icon(const QString& AName) {
  QImage Image(QStringLiteral(":/icons/") + AName);
  return Image.convertToFormat(QImage::Format_ARGB32);
}

bool Opaque(const QImage& AImage, int AX, int AY) { return qAlpha(AImage.pixel(AX, AY)) > 128; }

// Mean row of the opaque pixels in the columns [AFrom, ATo).
double MeanOpaqueRow(const QImage& AImage, int AFrom, int ATo) {
  double Sum = 0;
  int Count = 0;
  for (int X = AFrom; X < ATo; ++X)
    for (int Y = 0; Y < AImage.height(); ++Y)
      if (Opaque(AImage, X, Y)) {
        Sum += Y;
        ++Count;
      }
  return Count ? Sum / Count : -1;
}

int OpaqueCount(const QImage& AImage) {
  int Count = 0;
  for (int Y = 0; Y < AImage.height(); ++Y)
    for (int X = 0; X < AImage.width(); ++X)
      Count += Opaque(AImage, X, Y);
  return Count;
}

TEST(Icons, EdgeIconsShowTheDirectionOfTheirEdge) {
  const QImage Front = Icon(QStringLiteral("INPUT.FRONT.png"));
  const QImage Shear = Icon(QStringLiteral("INPUT.SHEAR.png"));
  ASSERT_FALSE(Front.isNull());
  ASSERT_FALSE(Shear.isNull());
  for (const QImage* Image : {&Front, &Shear}) {
    EXPECT_EQ(Image->size(), QSize(24, 24));
    // A line drawing on a transparent ground: neither empty nor a filled square.
    EXPECT_GT(OpaqueCount(*Image), 40);
    EXPECT_LT(OpaqueCount(*Image), 24 * 24 / 2);
  }
  // Rising: low (lower on screen, greater row) at the left, high at the right.
  const int Edge = 4;
  EXPECT_GT(MeanOpaqueRow(Front, 0, Edge), MeanOpaqueRow(Front, 24 - Edge, 24) + 8);
  EXPECT_LT(MeanOpaqueRow(Shear, 0, Edge), MeanOpaqueRow(Shear, 24 - Edge, 24) - 8);
}

TEST(Icons, EveryTabHasAPictureOfItsOwn) {
  const QStringList Names{"INPUTS", "OUTPUTS", "NOTIFICATIONS", "SMS",    "ACCESS",
                          "KEYS",   "SYSTEM",  "GPS",           "ENGINE", "ABOUT"};
  std::vector<QImage> Images;
  for (const QString& Name : Names) {
    const QImage Image = Icon("TAB." + Name + ".png");
    ASSERT_FALSE(Image.isNull()) << Name.toStdString();
    EXPECT_EQ(Image.size(), QSize(24, 24)) << Name.toStdString();
    EXPECT_GT(OpaqueCount(Image), 60) << Name.toStdString() << " is nearly empty";
    EXPECT_LT(OpaqueCount(Image), 24 * 24 * 3 / 4) << Name.toStdString() << " is a blot";
    Images.push_back(Image);
  }
  for (std::size_t A = 0; A < Images.size(); ++A)
    for (std::size_t B = A + 1; B < Images.size(); ++B) {
      int Different = 0;
      for (int Y = 0; Y < 24; ++Y)
        for (int X = 0; X < 24; ++X)
          Different += Opaque(Images[A], X, Y) != Opaque(Images[B], X, Y);
      EXPECT_GT(Different, 40) << Names[A].toStdString() << " and " << Names[B].toStdString();
    }
}

TEST(Icons, ApplicationIconComesInTwoSizes) {
  for (const int Size : {64, 256}) {
    const QImage Image = Icon(QStringLiteral("zelmar720-%1.png").arg(Size));
    ASSERT_FALSE(Image.isNull()) << Size;
    EXPECT_EQ(Image.size(), QSize(Size, Size));
    // A shaped picture: see-through corners, a solid middle, more than one colour.
    EXPECT_FALSE(Opaque(Image, 0, 0));
    EXPECT_FALSE(Opaque(Image, Size - 1, Size - 1));
    EXPECT_TRUE(Opaque(Image, Size / 2, Size / 2));
    std::set<QRgb> Colours;
    for (int Y = 0; Y < Size; ++Y)
      for (int X = 0; X < Size; ++X)
        if (Opaque(Image, X, Y)) Colours.insert(Image.pixel(X, Y) | 0xFF000000u);
    EXPECT_GT(Colours.size(), 2u) << Size;
    EXPECT_GT(OpaqueCount(Image), Size * Size / 3) << Size;
  }
}

} // namespace
