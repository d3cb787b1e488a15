// An XML part of a package as the list of its tokens, read with QXmlStreamReader and written
// back with QXmlStreamWriter, prefixes and attributes as they were. A part with a document type
// declaration is refused: the formats never hold one, and so no entity is ever expanded.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>
#include <vector>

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

struct XmlPart {
    QString version;
    bool standalone = false;
    bool declared = false;  // had an XML declaration
    std::vector<XmlToken> tokens;

    // The prefix the root element binds to a namespace ("" for the default), or nothing.
    std::optional<QString> prefixOf(const QString& namespaceUri) const;
};

std::optional<XmlPart> readXmlPart(const QByteArray& bytes, QString* error);

// Writes tokens as they were read: the writer a part is written back through.
class XmlPartWriter {
public:
    explicit XmlPartWriter(const XmlPart& part);
    void token(const XmlToken& t);
    void start(const QString& name, const QXmlStreamAttributes& attributes = {});
    void end() { writer_.writeEndElement(); }
    void characters(const QString& text) { writer_.writeCharacters(text); }
    QByteArray finish();

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_;
};

// An attribute's value by qualified name, or a null string.
QString attributeValue(const QXmlStreamAttributes& attributes, const QString& qualifiedName);
void setAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName, const QString& value);
void removeAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName);
