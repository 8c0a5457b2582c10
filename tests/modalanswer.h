#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the next modal window of type T that the program shows, from
// inside the window's own event loop, as a user would. Create it before the
// command that opens the window; seen() tells whether one came.
template <typename T> class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(T &)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerIfShown(); });
        m_timer.start();
    }

    bool seen() const { return m_seen; }

private:
    void answerIfShown()
    {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        m_timer.stop();
        m_seen = true;
        m_answer(*window);
    }

    std::function<void(T &)> m_answer;
    QTimer m_timer;
    bool m_seen = false;
};

// Answers the next file dialog with a file name, entered into its name field
// and confirmed with Enter; an empty name cancels the dialog with Escape.
// mode() is the dialog's kind (open or save), folder() the folder it showed.
class FileDialogAnswer : public ModalAnswer<QFileDialog> {
public:
    explicit FileDialogAnswer(const QString &name)
        : ModalAnswer<QFileDialog>([this, name](QFileDialog &dialog) {
              m_mode = dialog.acceptMode();
              m_folder = dialog.directory().absolutePath();
              if (name.isEmpty()) {
                  QTest::keyClick(&dialog, Qt::Key_Escape);
                  return;
              }
              auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
              QVERIFY(field);
              field->setText(name);
              QTest::keyClick(field, Qt::Key_Return);
          })
    {
    }

    QFileDialog::AcceptMode mode() const { return m_mode; }
    const QString &folder() const { return m_folder; }

private:
    QFileDialog::AcceptMode m_mode = QFileDialog::AcceptOpen;
    QString m_folder;
};

// Answers the next message box with one of its buttons; text() is what it asked.
class MessageBoxAnswer : public ModalAnswer<QMessageBox> {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
        : ModalAnswer<QMessageBox>([this, button](QMessageBox &box) {
              m_text = box.text();
              QAbstractButton *choice = box.button(button);
              QVERIFY(choice);
              QTest::mouseClick(choice, Qt::LeftButton);
          })
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
