// An XML part of a package read token by token with QXmlStreamReader and written back with
// QXmlStreamWriter, prefixes and attributes as they were, so that a part is converted a
// paragraph at a time and never held whole as tokens. A part with a document type declaration
// is refused: the formats never hold one, and so no entity is ever expanded.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <deque>
#include <optional>

struct XmlToken {
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString name;  // an element's qualified name; a processing instruction's target
    QString text;  // characters, a comment, a processing instruction's data
    QXmlStreamAttributes attributes;  // namespace declarations among them
    bool cdata = false;

    bool isStart(const QString& qualified) const {
        return type == QXmlStreamReader::StartElement && name == qualified;
    }
    bool isEnd(const QString& qualified) const {
        return type == QXmlStreamReader::EndElement && name == qualified;
    }
};

class XmlPartReader {
public:
    // Reads ahead to the root element's start, so that its namespaces are known from the first.
    // `bytes` must outlive the reader.
    explicit XmlPartReader(const QByteArray& bytes);
    XmlPartReader(const XmlPartReader&) = delete;
    XmlPartReader& operator=(const XmlPartReader&) = delete;

    // The next token; false at the end of the part, or where it cannot be read (error() says why).
    bool next(XmlToken& token);
    // Why the part could not be read; empty while it reads well.
    const QString& error() const { return error_; }
    // How many bytes of the part the reader has taken in so far.
    qint64 bytesRead() const { return buffer_.pos(); }

    // The root element's start: null when the part has none (or fails before it).
    const XmlToken* root() const { return root_ ? &*root_ : nullptr; }
    // The prefix the root element binds to a namespace ("" for the default), or nothing.
    std::optional<QString> prefixOf(const QString& namespaceUri) const;

    // The XML declaration, as the part has it.
    bool declared() const { return declared_; }
    const QString& version() const { return version_; }
    bool standalone() const { return standalone_; }

private:
    bool read(XmlToken& token);

    QBuffer buffer_;  // so that the reader decodes a little at a time
    QXmlStreamReader reader_;
    std::deque<XmlToken> ahead_;
    std::optional<XmlToken> root_;
    QString error_;
    QString version_;
    bool declared_ = false;
    bool standalone_ = false;
};

// Writes tokens as they were read: the writer a part is written back through.
class XmlPartWriter {
public:
    // Starts the part with the declaration the part read had.
    explicit XmlPartWriter(const XmlPartReader& part);
    // Writes elements alone, with no declaration: a piece to be placed in a part (see piece()).
    XmlPartWriter();
    XmlPartWriter(const XmlPartWriter&) = delete;
    XmlPartWriter& operator=(const XmlPartWriter&) = delete;

    void token(const XmlToken& t);
    void start(const QString& name, const QXmlStreamAttributes& attributes = {});
    void end() { writer_.writeEndElement(); }
    void characters(const QString& text) { writer_.writeCharacters(text); }
    // Where the next token will go: any start tag still open is closed first.
    qsizetype position();
    // Places bytes at a position taken before, when the part is finished.
    void insertAt(qsizetype position, QByteArray bytes);
    // The part, its open elements closed.
    QByteArray finish();
    // What was written, elements alone, every one of them ended.
    QByteArray piece() { return std::move(bytes_); }

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_;
    std::optional<std::pair<qsizetype, QByteArray>> insertion_;
};

// An attribute's value by qualified name, or a null string.
QString attributeValue(const QXmlStreamAttributes& attributes, const QString& qualifiedName);
void setAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName, const QString& value);
void removeAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName);
