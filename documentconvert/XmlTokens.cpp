#include "XmlTokens.h"

std::optional<XmlPart> readXmlPart(const QByteArray& bytes, QString* error) {
    XmlPart part;
    QXmlStreamReader reader(bytes);
    // Prefixes stay as written, and namespace declarations come as attributes.
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(0);
    part.tokens.reserve(static_cast<std::size_t>(bytes.size() / 24));
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType type = reader.readNext();
        XmlToken t;
        t.type = type;
        switch (type) {
        case QXmlStreamReader::StartDocument:
            part.declared = true;
            part.version = reader.documentVersion().toString();
            part.standalone = reader.isStandaloneDocument();
            continue;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::NoToken:
            continue;
        case QXmlStreamReader::Invalid:
            break;
        case QXmlStreamReader::DTD:
            *error = QStringLiteral("an XML part holds a document type declaration, which the format never has");
            return std::nullopt;
        case QXmlStreamReader::EntityReference:
            *error = QStringLiteral("an XML part refers to an undeclared entity &%1;").arg(reader.name());
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            t.name = reader.qualifiedName().toString();
            t.attributes = reader.attributes();
            break;
        case QXmlStreamReader::EndElement:
            t.name = reader.qualifiedName().toString();
            break;
        case QXmlStreamReader::Characters:
            t.text = reader.text().toString();
            t.cdata = reader.isCDATA();
            break;
        case QXmlStreamReader::Comment:
            t.text = reader.text().toString();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            t.name = reader.processingInstructionTarget().toString();
            t.text = reader.processingInstructionData().toString();
            break;
        }
        if (type == QXmlStreamReader::Invalid) break;
        part.tokens.push_back(std::move(t));
    }
    if (reader.hasError()) {
        *error = QStringLiteral("an XML part is not well-formed (line %1: %2)")
                     .arg(reader.lineNumber())
                     .arg(reader.errorString());
        return std::nullopt;
    }
    return part;
}

std::optional<QString> XmlPart::prefixOf(const QString& namespaceUri) const {
    for (const XmlToken& t : tokens) {
        if (t.type != QXmlStreamReader::StartElement) continue;
        for (const QXmlStreamAttribute& a : t.attributes) {
            if (a.value() != namespaceUri) continue;
            const QStringView name = a.qualifiedName();
            if (name == u"xmlns") return QString();
            if (name.startsWith(u"xmlns:")) return name.mid(6).toString();
        }
        return std::nullopt;  // only the root's declarations count
    }
    return std::nullopt;
}

XmlPartWriter::XmlPartWriter(const XmlPart& part) : writer_(&bytes_) {
    writer_.setAutoFormatting(false);
    if (part.declared) {
        if (part.standalone) {
            writer_.writeStartDocument(part.version.isEmpty() ? QStringLiteral("1.0") : part.version, true);
        } else {
            writer_.writeStartDocument(part.version.isEmpty() ? QStringLiteral("1.0") : part.version);
        }
    }
}

void XmlPartWriter::token(const XmlToken& t) {
    switch (t.type) {
    case QXmlStreamReader::StartElement:
        start(t.name, t.attributes);
        break;
    case QXmlStreamReader::EndElement:
        writer_.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (t.cdata) {
            writer_.writeCDATA(t.text);
        } else {
            writer_.writeCharacters(t.text);
        }
        break;
    case QXmlStreamReader::Comment:
        writer_.writeComment(t.text);
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer_.writeProcessingInstruction(t.name, t.text);
        break;
    default:
        break;
    }
}

void XmlPartWriter::start(const QString& name, const QXmlStreamAttributes& attributes) {
    writer_.writeStartElement(name);
    for (const QXmlStreamAttribute& a : attributes) writer_.writeAttribute(a.qualifiedName().toString(), a.value().toString());
}

QByteArray XmlPartWriter::finish() {
    writer_.writeEndDocument();
    return std::move(bytes_);
}

QString attributeValue(const QXmlStreamAttributes& attributes, const QString& qualifiedName) {
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.qualifiedName() == qualifiedName) return a.value().toString();
    }
    return {};
}

void setAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName, const QString& value) {
    for (QXmlStreamAttribute& a : attributes) {
        if (a.qualifiedName() == qualifiedName) {
            a = QXmlStreamAttribute(qualifiedName, value);
            return;
        }
    }
    attributes.append(qualifiedName, value);
}

void removeAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName) {
    attributes.removeIf([&](const QXmlStreamAttribute& a) { return a.qualifiedName() == qualifiedName; });
}
