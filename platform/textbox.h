#pragma once

#include <QLineEdit>

#include <cstdint>

namespace rt {

// Single-line text box; Locked lets the focus in but not typing.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);
    [[nodiscard]] QString Text() const { return text(); }
    void setText(const QString &text) { QLineEdit::setText(text); }
    void setLocked(bool locked) { setReadOnly(locked); }
    void setForeColor(const QColor &color);
    // A mark that makes the box stand out in its own colours (bold text and a
    // bar under it, clear of the text and unlike the style's focus frame),
    // with a word for a screen reader.
    void setMarked(bool marked, const QString &description = {});
    // Where the mark is drawn, in the box's own coordinates.
    [[nodiscard]] QRect markRect() const;
    [[nodiscard]] bool isMarked() const { return m_marked; }
    // A second mark, for a day the person went to: a frame inside the box,
    // in the same colour, clear of the text (which moves in from the frame
    // while it shows) and of the style's focus frame at the box's edge. Its
    // word follows the first mark's ("today, chosen day").
    void setChosen(bool chosen, const QString &description = {});
    // The frame's outer edge, in the box's own coordinates; its lines are
    // chosenThickness() wide inside it.
    [[nodiscard]] QRect chosenRect() const;
    [[nodiscard]] int chosenThickness() const;
    [[nodiscard]] bool isChosen() const { return m_chosen; }
    // A focus a person sees at a glance, where the style's is a faint line:
    // while the box has the focus, a ring two pixels wide a pixel inside its
    // edge (clear of a neighbour that shares the border, of the chosen frame
    // and of the text), in the palette's highlight made dark or light enough
    // to stand 4.5:1 against the box's base.
    void setFocusRing(bool shown);
    // The ring's outer edge and width, in device pixels of a drawing at
    // `ratio` (whole pixels at every scale), and its colour.
    [[nodiscard]] static QRect focusRingRect(QSize size, qreal ratio);
    [[nodiscard]] static int focusRingWidth(qreal ratio);
    [[nodiscard]] QColor focusRingColor() const;
    // A public holiday: the text in the holiday colour of printed calendars
    // (made dark or light enough to stand 4.5:1 against the box's base) and,
    // for those who do not tell the colours apart, a triangle in the top
    // right corner, clear of the text, the chosen frame, the focus ring and
    // the first mark's bar. The box's palette stays as it is: a month's
    // holidays move from cell to cell at every drawing, and a palette change
    // costs more than the rest of the drawing. While a person edits the
    // box's text, the text keeps the box's own colour.
    void setHoliday(bool holiday);
    [[nodiscard]] bool isHoliday() const { return m_holiday; }
    [[nodiscard]] QColor holidayColor() const;
    // One of the person's own days: a dot under the holiday's triangle, in
    // the box's frame colour, not the holiday's (the day is no day off).
    void setOwnDay(bool ownDay);
    [[nodiscard]] bool isOwnDay() const { return m_ownDay; }
    // Where the triangle and the dot are drawn, in the box's own coordinates
    // (the same whether they show or not).
    [[nodiscard]] QRect holidayMarkRect() const;
    [[nodiscard]] QRect ownDayMarkRect() const;
    // The sky's event of the day, in the top row left of the holiday's
    // triangle, as large as it where the room above the digits allows: a
    // moon's phase as a disc dark where the moon is dark (the
    // new moon filled, the full moon empty, the quarters half filled on
    // their dark side as the northern hemisphere sees them), or a diamond
    // for an equinox or a solstice; in the box's text colour.
    enum class SkyMark : std::uint8_t { None, NewMoon, FirstQuarter, FullMoon, LastQuarter, Season };
    void setSkyMark(SkyMark mark);
    [[nodiscard]] SkyMark skyMark() const { return m_skyMark; }
    [[nodiscard]] QRect skyMarkRect() const;
    // The symbol drawn into `square` on any painter (the printed page).
    static void paintSkyMark(QPainter &painter, const QRectF &square, SkyMark mark, const QColor &ink);

    // A date of another calendar, small in the bottom right corner ("14",
    // "1 Adar II"), on a strip of its own under the text and the first mark's
    // bar, inside the chosen frame and clear of the holiday's triangle and
    // the dot under it. The strip is there while room is made for it (the
    // text moves up by half of it), so that the boxes of a grid, with a date
    // or without, keep their text on one line; the box is made taller by
    // secondDateHeight() to keep its own text where it was.
    void setSecondDate(const QString &text);
    [[nodiscard]] QString secondDate() const { return m_secondDate; }
    void setSecondDateRoom(bool room);
    [[nodiscard]] bool hasSecondDateRoom() const { return m_secondDateRoom; }
    [[nodiscard]] int secondDateHeight() const;
    // Where the date is drawn, right-aligned and shortened to fit, in the
    // box's own coordinates; empty without the room.
    [[nodiscard]] QRect secondDateRect() const;
    [[nodiscard]] QFont secondDateFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // QLineEdit takes an input method's text even when read-only.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    [[nodiscard]] int markThickness() const;
    // The bottom edge of the first mark's bar where the text stands (not
    // moved up by the chosen frame).
    [[nodiscard]] int markBottom() const;
    // Keeps the text clear of the chosen frame and the focus ring while they show.
    void placeText();
    void describeMarks();
    // The text drawn again in the holiday colour, where QLineEdit drew it.
    void paintHolidayText(QPainter &painter);

    bool m_marked = false;
    bool m_chosen = false;
    bool m_focusRing = false;
    bool m_holiday = false;
    bool m_ownDay = false;
    SkyMark m_skyMark = SkyMark::None;
    bool m_secondDateRoom = false;
    QString m_secondDate;
    QString m_markDescription;
    QString m_chosenDescription;
};

} // namespace rt
