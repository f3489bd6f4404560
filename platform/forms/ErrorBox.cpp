#include "platform/forms/ErrorBox.h"

#include "platform/dialogs/DialogButton.h"

#include "platform/desktop/Modal.h"
#include "platform/desktop/ScaledStyle.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kLeftToRightMark = u'\u200E';
// Longer lines are hard to follow; the box wraps before, in average characters.
constexpr int kLongestLine = 72;

// The error sign, a white cross on a red disc, drawn as shapes at the
// program's scale: the toolkit's own picture of it goes no larger than its
// 32 pixels at 96 per inch, and a scaled window showed it small.
constexpr int kSignSize = 32;

QPixmap ErrorSign(int size) {
    QPixmap sign(size, size);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal edge = size / 16.0;
    painter.setPen(QPen(QColor(0x9e, 0x1a, 0x1a), edge));
    painter.setBrush(QColor(0xe0, 0x2b, 0x2b));
    painter.drawEllipse(QRectF(edge / 2, edge / 2, size - edge, size - edge));
    painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal near = size * 0.32;
    const qreal far = size - near;
    painter.drawLine(QPointF(near, near), QPointF(far, far));
    painter.drawLine(QPointF(far, near), QPointF(near, far));
    return sign;
}

bool IsIsolateStart(QChar::Direction direction) {
    return direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI;
}

bool TurnsDirection(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return c == kLeftToRightMark;
    }
}

// Control characters, NUL among them, and the line and paragraph separators
// show as the replacement character: each stays one visible character (the
// fonts at hand have no control pictures), and nothing breaks the message
// into paragraphs, which would end an isolate.
QString Visible(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029) {
            c = QChar(QChar::ReplacementCharacter);
        }
    }
    return shown;
}

// The argument between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE. Its
// own isolates are balanced first: a stray pop would end ours early, an
// unclosed one would swallow our pop.
QString Isolated(const QString& argument) {
    QString shown(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : argument) {
        if (c.direction() == QChar::DirPDI) {
            if (open == 0) {
                continue;
            }
            --open;
        } else if (IsIsolateStart(c.direction())) {
            ++open;
        }
        shown += c;
    }
    shown += QString(open + 1, kPopDirectionalIsolate);
    return shown;
}

QString Piece(std::string_view message, std::size_t from, std::size_t to) {
    return QString::fromUtf8(message.data() + from, static_cast<qsizetype>(to - from));
}

} // namespace

QString ShownMessage(std::string_view message, const std::vector<TTextSpan>& arguments) {
    QString shown;
    std::size_t at = 0;
    for (const TTextSpan& span : arguments) {
        if (span.offset < at || span.offset + span.length > message.size()) {
            continue;
        }
        shown += Visible(Piece(message, at, span.offset));
        const QString argument = Visible(Piece(message, span.offset, span.offset + span.length));
        const auto codePoints = argument.toUcs4();
        const bool turns = std::any_of(codePoints.begin(), codePoints.end(), TurnsDirection);
        shown += turns ? Isolated(argument) : argument;
        at = span.offset + span.length;
    }
    shown += Visible(Piece(message, at, message.size()));
    return shown;
}

ErrorBox::ErrorBox()
    : icon_(new QLabel), text_(new QTextEdit),
      ok_(new DialogButton(QStringLiteral("OK"), QStringLiteral("Enter"))) {
    setProperty(kAlertProperty, true);
    setModal(true);
    icon_->setPixmap(ErrorSign(ScaledStyle::Scaled(kSignSize, *style())));
    icon_->setAlignment(Qt::AlignTop);

    // Read-only text that can be selected, copied and scrolled, with the
    // dialog's own face.
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    // The messages are English: left to right, whatever the user's text holds.
    QTextOption option = text_->document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    text_->document()->setDefaultTextOption(option);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->document()->setDocumentMargin(0);
    text_->viewport()->setAutoFillBackground(false);
    text_->setFocusPolicy(Qt::TabFocus);

    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon_, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(ok_, 1, 0, 1, 2, Qt::AlignHCenter);
    setTabOrder(ok_, text_);
}

QString ErrorBox::Text() const {
    return text_->toPlainText();
}

void ErrorBox::SetMessage(const QString& text, const QRect& workArea) {
    text_->setPlainText(text);
    // A screen reader tells an alert by its description, or else by the
    // labels in it that cannot take the focus; Orca 51 by nothing else. The
    // message takes the focus, for the keys that select and scroll it, and
    // is read-only text to a screen reader, not a label: Orca 43 tells both
    // the labels and the description, and would say it twice.
    setAccessibleDescription(text);
    ok_->setFocus();

    // Measured on a document of its own: the text area lays out its own at
    // whatever width it has until it is shown.
    QTextDocument probe;
    probe.setDefaultFont(text_->font());
    probe.setDefaultTextOption(text_->document()->defaultTextOption());
    probe.setDocumentMargin(text_->document()->documentMargin());
    probe.setPlainText(text);

    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int besideText = margins.left() + margins.right() + icon_->sizeHint().width() + spacing;
    const int belowText = margins.top() + margins.bottom() + spacing + ok_->sizeHint().height();
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();

    const int widest = std::max(1, workArea.width() - besideText - scrollBar);
    const int width = std::min({static_cast<int>(probe.idealWidth()) + 1,
                                kLongestLine * fontMetrics().averageCharWidth(), widest});
    probe.setTextWidth(width);
    const int height = static_cast<int>(probe.size().height()) + 1;
    const int tallest = std::max(1, workArea.height() - belowText);
    if (height <= tallest) {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setFixedSize(width, height);
    } else {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setFixedSize(width + scrollBar, tallest);
    }
    text_->verticalScrollBar()->setValue(0);
    adjustSize();
}

void ErrorBox::PlaceOver(QWidget* owner) {
    // Kept above the owner by the window manager, as a dialog of its own.
    if (owner != nullptr) {
        winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    adjustPosition(owner);
}
