#include "textbox.h"

#include <QInputMethodEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// The box's border as the styles draw it, the focus frame included.
constexpr int border = 3;
// The chosen frame stands a pixel inside that, so that the two never merge
// into one thick line, and keeps this far from the text.
constexpr int chosenInset = border + 1;
constexpr int chosenGap = 2;
// The focus ring's inner edge at the largest scale: a pixel's inset and a
// width of two, each rounded up to whole device pixels (at 1.5x: 2 + 3 of 1.5).
constexpr int focusRingInside = 4;
// QLineEdit's own space between its contents' edge and the text.
constexpr int lineEditMargin = 2;

// The relative luminance and contrast ratio by which legibility is judged
// (1:1 for the same colour, 21:1 for black on white).
double luminance(const QColor &c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // Values, not std::minmax's references to the two temporaries.
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // A locked box takes no typing of any kind: no input method switches on for it.
    if (query == Qt::ImEnabled)
        return isEnabled() && !isReadOnly();
    return QLineEdit::inputMethodQuery(query);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TextBox::setMarked(bool marked, const QString &description)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    m_markDescription = description;
    QFont f = font();
    f.setBold(marked);
    setFont(f);
    describeMarks();
    update();
}

void TextBox::setChosen(bool chosen, const QString &description)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    m_chosenDescription = description;
    placeText();
    describeMarks();
    update();
}

void TextBox::placeText()
{
    // The text moves in until it starts chosenGap inside the frame, or the ring.
    int inside = 0;
    if (m_chosen)
        inside = chosenInset + chosenThickness();
    else if (m_focusRing && hasFocus())
        inside = focusRingInside;
    int left = 0;
    if (inside > 0) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        left = std::max(0, inside + chosenGap - contents.left() - lineEditMargin);
    }
    const int bottom = m_secondDateRoom ? secondDateHeight() : 0;
    if (textMargins().left() != left || textMargins().bottom() != bottom)
        setTextMargins(left, 0, 0, bottom);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    placeText();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    placeText();
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeText();
}

void TextBox::setHoliday(bool holiday)
{
    if (holiday == m_holiday)
        return;
    m_holiday = holiday;
    update();
}

void TextBox::setOwnDay(bool ownDay)
{
    if (ownDay == m_ownDay)
        return;
    m_ownDay = ownDay;
    update();
}

QColor TextBox::holidayColor() const
{
    // The red of printed calendars' holidays, darker than the Sundays' pure
    // red so that it reads on white; worked out once for a base.
    static QRgb lastBase = 0;
    static QColor lastInk;
    const QColor base = palette().color(QPalette::Base);
    if (lastInk.isValid() && base.rgb() == lastBase)
        return lastInk;
    QColor ink(0xC0, 0x00, 0x00);
    const bool lightBase = luminance(base) > 0.18;
    for (int step = 0; step < 20 && contrast(ink, base) < 4.5; ++step)
        ink = lightBase ? ink.darker(120) : ink.lighter(130);
    lastBase = base.rgb();
    lastInk = ink;
    return ink;
}

QRect TextBox::holidayMarkRect() const
{
    // Inside the chosen frame's place, a pixel clear of it whether it shows
    // or not; the text stands on the left, the first mark's bar below.
    // As large with the second date's strip as without it.
    const int side = std::max(5, qRound((height() - (m_secondDateRoom ? secondDateHeight() : 0)) * 0.22));
    const int inside = chosenThickness() + 1;
    const QRect room = chosenRect().adjusted(inside, inside, -inside, -inside);
    return {room.right() + 1 - side, room.top(), side, side};
}

QRect TextBox::ownDayMarkRect() const
{
    const QRect holiday = holidayMarkRect();
    return holiday.translated(0, holiday.height() + 2);
}

void TextBox::setSkyMark(SkyMark mark)
{
    if (mark == m_skyMark)
        return;
    m_skyMark = mark;
    update();
}

QRect TextBox::skyMarkRect() const
{
    // In the top row left of the triangle, two pixels apart, and above the
    // digits' tops with a pixel between: a two-digit number reaches under
    // the place, and the corner under the triangle is the own day's dot's
    // and a second number's. As large as the triangle where the cell is
    // tall enough (from about 40 pixels), else as large as that room.
    const QRect holiday = holidayMarkRect();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QFontMetrics metrics(font());
    const int baseline = contents.y() + (contents.height() - metrics.height() + 1) / 2 + metrics.ascent();
    const int digitsTop = baseline + metrics.tightBoundingRect(QStringLiteral("0123456789")).top();
    const int side = std::clamp(digitsTop - 1 - holiday.top(), 3, holiday.width());
    return {holiday.left() - 2 - side, holiday.top(), side, side};
}

void TextBox::paintSkyMark(QPainter &painter, const QRectF &square, SkyMark mark, const QColor &ink)
{
    if (mark == SkyMark::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark == SkyMark::Season) {
        const QPointF c = square.center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF{QPointF(c.x(), square.top()), QPointF(square.right(), c.y()),
                                      QPointF(c.x(), square.bottom()), QPointF(square.left(), c.y())});
        painter.restore();
        return;
    }
    // The outline a device pixel wide at every scale, half a pixel inside
    // the square: the halves stay apart from a ring at a few pixels' size.
    const qreal line = 1 / painter.deviceTransform().m11();
    const QRectF disc = square.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.setPen(QPen(ink, 0));
    painter.setBrush(mark == SkyMark::NewMoon ? QBrush(ink) : QBrush(Qt::NoBrush));
    painter.drawEllipse(disc);
    if (mark == SkyMark::FirstQuarter || mark == SkyMark::LastQuarter) {
        // Dark on the left before the full moon, on the right after it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPie(disc, (mark == SkyMark::FirstQuarter ? 90 : -90) * 16, 180 * 16);
    }
    painter.restore();
}

void TextBox::paintHolidayText(QPainter &painter)
{
    // Where QLineEdit puts a line of text that fits, left-aligned and
    // centred on its height: the contents less the margins, two pixels in.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics(font());
    const QString shown = text();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const QRect line(contents.x() + lineEditMargin, contents.y() + (contents.height() - lineHeight + 1) / 2,
                     metrics.horizontalAdvance(shown) + 1, lineHeight);
    painter.save();
    painter.setClipRect(contents);
    painter.fillRect(line, palette().color(QPalette::Base));
    painter.setFont(font());
    painter.setPen(holidayColor());
    painter.drawText(QPoint(line.x(), line.y() + metrics.ascent()), shown);
    painter.restore();
}

void TextBox::describeMarks()
{
    QStringList words;
    if (m_marked && !m_markDescription.isEmpty())
        words << m_markDescription;
    if (m_chosen && !m_chosenDescription.isEmpty())
        words << m_chosenDescription;
    setAccessibleDescription(words.join(QStringLiteral(", ")));
}

int TextBox::markThickness() const
{
    return std::max(2, QFontMetrics(font()).height() / 7);
}

int TextBox::chosenThickness() const
{
    return markThickness();
}

int TextBox::markBottom() const
{
    // The text stands centred on its line above the second date's strip, as
    // QLineEdit draws it; the bar starts below the line's descent (digits
    // end on the baseline), at least two pixels clear of it.
    const QFontMetrics metrics(font());
    const QRect inner = contentsRect().adjusted(0, 0, 0, -textMargins().bottom());
    const int lineTop = inner.top() + (inner.height() - metrics.height() + 1) / 2;
    return lineTop + metrics.ascent() + std::max(2, metrics.descent()) + markThickness() - 1;
}

QRect TextBox::markRect() const
{
    // Under the text (markBottom), inside the box's border; inside the
    // chosen frame too, a pixel clear of it, when that shows.
    const int thickness = markThickness();
    const int top = markBottom() + 1 - thickness;
    QRect room(border + 1, 0, width() - 2 * (border + 1), height() - border);
    if (m_chosen) {
        const int frame = chosenThickness() + 1;
        room = chosenRect().adjusted(frame, 0, -frame, -frame);
    }
    return {room.left(), std::min(top, room.bottom() + 1 - thickness), room.width(), thickness};
}

QRect TextBox::chosenRect() const
{
    return rect().adjusted(chosenInset, chosenInset, -chosenInset, -chosenInset);
}

void TextBox::setFocusRing(bool shown)
{
    m_focusRing = shown;
    placeText();
    update();
}

QRect TextBox::focusRingRect(QSize size, qreal ratio)
{
    const int inset = std::max(1, qRound(ratio));
    const QSize device = (QSizeF(size) * ratio).toSize();
    return {inset, inset, device.width() - 2 * inset, device.height() - 2 * inset};
}

int TextBox::focusRingWidth(qreal ratio)
{
    return static_cast<int>(std::ceil(2 * ratio));
}

QColor TextBox::focusRingColor() const
{
    const QColor base = palette().color(QPalette::Base);
    QColor ring = palette().color(QPalette::Highlight);
    const bool lightBase = luminance(base) > 0.18;
    for (int step = 0; step < 20 && contrast(ring, base) < 4.5; ++step)
        ring = lightBase ? ring.darker(120) : ring.lighter(120);
    if (contrast(ring, base) < 4.5)
        ring = lightBase ? QColor(Qt::black) : QColor(Qt::white);
    return ring;
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_focusRing && hasFocus()) {
        // In device pixels, so that its lines are whole pixels at every scale.
        QPainter painter(this);
        // The scale the painter draws at: the screen's, or an image's the box is rendered into.
        const qreal ratio = painter.deviceTransform().m11();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        const QRect ring = focusRingRect(size(), ratio);
        const int w = focusRingWidth(ratio);
        const QColor ink = focusRingColor();
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), w), ink);
        painter.fillRect(QRect(ring.left(), ring.bottom() + 1 - w, ring.width(), w), ink);
        painter.fillRect(QRect(ring.left(), ring.top() + w, w, ring.height() - 2 * w), ink);
        painter.fillRect(QRect(ring.right() + 1 - w, ring.top() + w, w, ring.height() - 2 * w), ink);
    }
    const bool secondDate = m_secondDateRoom && !m_secondDate.isEmpty();
    if (!m_marked && !m_chosen && !m_holiday && !m_ownDay && m_skyMark == SkyMark::None && !secondDate)
        return;
    QPainter painter(this);
    if (secondDate) {
        // Right-aligned on the strip's baseline; shortened where it does not fit ("1 Adar…").
        const QRect r = secondDateRect();
        const QFont small = secondDateFont();
        const QFontMetrics metrics(small);
        const QString shown = metrics.elidedText(m_secondDate, Qt::ElideRight, r.width());
        painter.save();
        painter.setClipRect(r);
        painter.setFont(small);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPoint(r.right() + 1 - metrics.horizontalAdvance(shown), r.bottom() + 1 - metrics.descent()),
                         shown);
        painter.restore();
    }
    // Text being edited keeps QLineEdit's drawing, its cursor and selection.
    if (m_holiday && !text().isEmpty() && (isReadOnly() || !hasFocus()) && alignment().testFlag(Qt::AlignLeft))
        paintHolidayText(painter);
    if (m_holiday || m_ownDay) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (m_holiday) {
            // A right triangle filling the corner of its square.
            const QRectF r(holidayMarkRect());
            painter.setBrush(holidayColor());
            painter.drawPolygon(QPolygonF{r.topLeft(), r.topRight(), r.bottomRight()});
        }
        if (m_ownDay) {
            painter.setBrush(palette().color(QPalette::WindowText));
            painter.drawEllipse(QRectF(ownDayMarkRect()));
        }
        painter.restore();
    }
    const QColor ink = palette().color(QPalette::Text);
    paintSkyMark(painter, skyMarkRect(), m_skyMark, ink);
    if (m_marked)
        painter.fillRect(markRect(), ink);
    if (m_chosen) {
        // Four lines, each whole pixels wide at every scale.
        const QRect frame = chosenRect();
        const int t = chosenThickness();
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), t), ink);
        painter.fillRect(QRect(frame.left(), frame.bottom() + 1 - t, frame.width(), t), ink);
        painter.fillRect(QRect(frame.left(), frame.top() + t, t, frame.height() - 2 * t), ink);
        painter.fillRect(QRect(frame.right() + 1 - t, frame.top() + t, t, frame.height() - 2 * t), ink);
    }
}

void TextBox::setSecondDate(const QString &text)
{
    if (text == m_secondDate)
        return;
    m_secondDate = text;
    if (m_secondDateRoom)
        update();
}

void TextBox::setSecondDateRoom(bool room)
{
    if (room == m_secondDateRoom)
        return;
    m_secondDateRoom = room;
    placeText();
    update();
}

QFont TextBox::secondDateFont() const
{
    // Three quarters of the text's size, never bold (today's text is).
    QFont small = font();
    small.setBold(false);
    if (small.pixelSize() > 0)
        small.setPixelSize(std::max(6, small.pixelSize() * 3 / 4));
    else
        small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.75));
    return small;
}

int TextBox::secondDateHeight() const
{
    // The strip's line and a pixel above it, below the bar.
    return QFontMetrics(secondDateFont()).height() + 2;
}

QRect TextBox::secondDateRect() const
{
    if (!m_secondDateRoom)
        return {};
    // Inside the chosen frame's place, a pixel clear of it whether it shows
    // or not, and a pixel below the bar.
    const int inside = chosenThickness() + 1;
    const QRect room = chosenRect().adjusted(inside, inside, -inside, -inside);
    const int top = markBottom() + 2;
    return {room.left(), top, room.width(), std::max(0, room.bottom() + 1 - top)};
}

void TextBox::setForeColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

} // namespace rt
