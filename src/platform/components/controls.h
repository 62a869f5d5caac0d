#pragma once

#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <vector>

// The tracking number as a Code 128 barcode with its text below. An empty or unencodable text
// draws nothing but the text.
class BarcodeControl final : public QWidget
{
    Q_OBJECT
public:
    explicit BarcodeControl(QWidget *parent = nullptr);

    QString Barcode() const { return m_text; }
    void setBarcode(const QString &text);
    // The bars as (start, width) in modules, left to right; empty when nothing is encoded.
    const std::vector<std::pair<double, double>> &bars() const { return m_bars; }
    double moduleWidth() const { return m_modules; }
    QString errorText() const { return m_error; }

    QSize sizeHint() const override { return {260, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QString m_error;
    std::vector<std::pair<double, double>> m_bars;
    double m_modules = 0;
};

// The letter editor: the whole document travels as one text (HTML, or plain text). A text that
// was set and not edited is answered back exactly as it was set.
class KorvelTextEditor final : public QTextEdit
{
    Q_OBJECT
public:
    explicit KorvelTextEditor(QWidget *parent = nullptr);
    QString DocumentText() const;
    void setDocumentText(const QString &text);

private:
    QString m_set;
};

// The flat picture button of the lists' search boxes: a click and an enabled state.
class FlatButton final : public QToolButton
{
    Q_OBJECT
public:
    explicit FlatButton(QWidget *parent = nullptr);
    explicit FlatButton(const QString &caption, QWidget *parent = nullptr);
};
