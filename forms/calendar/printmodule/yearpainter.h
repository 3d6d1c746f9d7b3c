// The year's page drawn (calendar/yearpage.h says what it holds): its
// layout, the page, and each day through one function.
#pragma once

#include "calendar/yearpage.h"

class QPainter;

[[nodiscard]] YearGeometry layOutYear(const QSizeF &size, const YearPage &page);
void paintYearPage(QPainter &painter, const QRectF &area, const YearPage &page);
