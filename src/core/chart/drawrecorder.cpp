/*
 * Turns recorded drawing operations into text, one line each, in the order they are held. A line
 * begins with the kind of operation and then gives the values that this kind uses, with numbers
 * and colours written in one fixed form so that two drawings can be compared as text. Both forms
 * of lines build on DrawOperation::toString.
 */
#include "drawrecorder.h"

#include <QLocale>

namespace {

QString number(double value)
{
    // Writes the fewest digits that still read back as the same double, without an exponent:
    // 6262.5 stays "6262.5" and 100 is "100".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString point(double x, double y)
{
    return number(x) + QLatin1Char(',') + number(y);
}

QString colorText(std::int32_t bgr)
{
    // The unsigned cast shows a negative colour by its 32 bits: -1 becomes 0xFFFFFFFF, and 255
    // becomes 0x000000FF.
    return QStringLiteral("0x") +
           QString::number(std::uint32_t(bgr), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString fillText(const DrawOperation &operation)
{
    return QStringLiteral("fill %1/%2")
        .arg(int(operation.fillStyle))
        .arg(colorText(operation.fillColor));
}

} // namespace

QString DrawOperation::toString() const
{
    // Shared by the line, box and circle cases; the others leave it unused.
    const QString colorAndWidth =
        QStringLiteral("color %1 width %2").arg(colorText(color)).arg(drawWidth);
    switch (kind) {
    case Kind::Cls:
        return QStringLiteral("Cls ") + colorText(color);
    case Kind::BackColor:
        return QStringLiteral("BackColor ") + colorText(color);
    case Kind::Line:
        return QStringLiteral("Line %1 %2 %3").arg(point(x1, y1), point(x2, y2), colorAndWidth);
    case Kind::Box:
        return QStringLiteral("Box %1 %2 %3 %4")
            .arg(point(x1, y1), point(x2, y2), colorAndWidth, fillText(*this));
    case Kind::FilledBox:
        return QStringLiteral("FilledBox %1 %2 %3")
            .arg(point(x1, y1), point(x2, y2), colorAndWidth);
    case Kind::Circle:
        // For a circle x2 holds the radius, not a second point.
        return QStringLiteral("Circle %1 r %2 %3 %4")
            .arg(point(x1, y1), number(x2), colorAndWidth, fillText(*this));
    case Kind::Print: {
        QString font = fontName + QLatin1Char(' ') + number(fontSize);
        if (bold)
            font += QStringLiteral(" bold");
        if (italic)
            font += QStringLiteral(" italic");
        if (underline)
            font += QStringLiteral(" underline");
        // All four texts go into one arg call, so a "%1" inside the printed text is not taken for
        // a placeholder.
        return QStringLiteral("Print %1 \"%2\" %3 color %4")
            .arg(point(x1, y1), text, font, colorText(color));
    }
    }
    return {};
}

QStringList DrawRecorder::lines() const
{
    QStringList result;
    for (const DrawOperation &operation : m_operations)
        result << operation.toString();
    return result;
}

QStringList DrawRecorder::lines(DrawOperation::Kind kind) const
{
    QStringList result;
    for (const DrawOperation &operation : m_operations)
        if (operation.kind == kind)
            result << operation.toString();
    return result;
}
