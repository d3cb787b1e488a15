/*
 * Wraps QXmlStreamReader and QXmlStreamWriter so a part can be read token by token and written
 * back with its prefixes, declaration and CDATA as read. The reader reads up to the root element
 * in its constructor, so prefixOf can use the root's namespace declarations before any token is
 * taken; next() hands those buffered tokens out first. The writer copies tokens back, and
 * position() with insertAt() let one block of bytes be placed at an earlier offset when finish()
 * assembles the part. Free helpers look up, replace or drop attributes by qualified name.
 */
#include "XmlTokens.h"

XmlPartReader::XmlPartReader(const QByteArray& bytes) {
    buffer_.setData(bytes);  // shared, not copied
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    // Prefixes stay as written, and namespace declarations come as attributes.
    reader_.setNamespaceProcessing(false);
    reader_.setEntityExpansionLimit(0);
    // Tokens before the root (comments, processing instructions) are kept in ahead_ along with a
    // copy of the root itself, so next() still returns them in order.
    XmlToken t;
    while (read(t)) {
        ahead_.push_back(t);
        if (t.type == QXmlStreamReader::StartElement) {
            root_ = std::move(t);
            break;
        }
    }
}

bool XmlPartReader::next(XmlToken& token) {
    // Read-ahead tokens come out first, in order, before reading resumes.
    if (!ahead_.empty()) {
        token = std::move(ahead_.front());
        ahead_.pop_front();
        return true;
    }
    return read(token);
}

bool XmlPartReader::read(XmlToken& t) {
    // Once error_ is set, every later call returns false at once.
    while (error_.isEmpty() && !reader_.atEnd()) {
        const QXmlStreamReader::TokenType type = reader_.readNext();
        t.type = type;
        // The token is reset before each read so that no field of an earlier token is left in one
        // that lacks it.
        t.name.clear();
        t.text.clear();
        t.attributes.clear();
        t.cdata = false;
        switch (type) {
        case QXmlStreamReader::StartDocument:
            // The declaration is recorded for the writer rather than returned as a token.
            declared_ = true;
            version_ = reader_.documentVersion().toString();
            standalone_ = reader_.isStandaloneDocument();
            continue;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::NoToken:
            continue;
        case QXmlStreamReader::Invalid:
            // Invalid leaves the switch and then the loop, and the reader's error becomes the
            // message below.
            break;
        case QXmlStreamReader::DTD:
            // With every document type declaration refused, no entity can be declared, so any
            // entity reference met is an undeclared one.
            error_ = QStringLiteral("an XML part holds a document type declaration, which the format never has");
            return false;
        case QXmlStreamReader::EntityReference:
            error_ = QStringLiteral("an XML part refers to an undeclared entity &%1;").arg(reader_.name());
            return false;
        case QXmlStreamReader::StartElement:
            t.name = reader_.qualifiedName().toString();
            t.attributes = reader_.attributes();
            return true;
        case QXmlStreamReader::EndElement:
            t.name = reader_.qualifiedName().toString();
            return true;
        case QXmlStreamReader::Characters:
            t.text = reader_.text().toString();
            t.cdata = reader_.isCDATA();
            return true;
        case QXmlStreamReader::Comment:
            t.text = reader_.text().toString();
            return true;
        case QXmlStreamReader::ProcessingInstruction:
            t.name = reader_.processingInstructionTarget().toString();
            t.text = reader_.processingInstructionData().toString();
            return true;
        }
        break;  // Invalid
    }
    // At a clean end error_ stays empty, so a false return with no error means the part was read
    // whole.
    if (error_.isEmpty() && reader_.hasError()) {
        error_ = QStringLiteral("an XML part is not well-formed (line %1: %2)")
                     .arg(reader_.lineNumber())
                     .arg(reader_.errorString());
    }
    return false;
}

std::optional<QString> XmlPartReader::prefixOf(const QString& namespaceUri) const {
    // Before a root element is found (an empty or unreadable part) no prefix is known.
    if (!root_) return std::nullopt;
    for (const QXmlStreamAttribute& a : root_->attributes) {
        if (a.value() != namespaceUri) continue;
        const QStringView name = a.qualifiedName();
        // A default namespace declaration gives an empty prefix, which OdtNames::q turns into
        // unprefixed names.
        if (name == u"xmlns") return QString();
        if (name.startsWith(u"xmlns:")) return name.mid(6).toString();
    }
    return std::nullopt;  // only the root's declarations count
}

XmlPartWriter::XmlPartWriter(const XmlPartReader& part) : writer_(&bytes_) {
    writer_.setAutoFormatting(false);
    if (part.declared()) {
        // A declaration is written only when the part had one; a missing version becomes "1.0".
        const QString version = part.version().isEmpty() ? QStringLiteral("1.0") : part.version();
        if (part.standalone()) {
            writer_.writeStartDocument(version, true);
        } else {
            writer_.writeStartDocument(version);
        }
    }
}

// Without a part to follow, no XML declaration is written.
XmlPartWriter::XmlPartWriter() : writer_(&bytes_) { writer_.setAutoFormatting(false); }

void XmlPartWriter::token(const XmlToken& t) {
    switch (t.type) {
    case QXmlStreamReader::StartElement:
        start(t.name, t.attributes);
        break;
    case QXmlStreamReader::EndElement:
        // End tokens carry no name here: the writer closes its innermost open element, so the
        // tokens written must stay balanced.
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

qsizetype XmlPartWriter::position() {
    writer_.writeCharacters(QString());  // ends an open start tag with its '>'
    return bytes_.size();
}

// Only one insertion is kept: a later call replaces the earlier one.
void XmlPartWriter::insertAt(qsizetype position, QByteArray bytes) { insertion_.emplace(position, std::move(bytes)); }

QByteArray XmlPartWriter::finish() {
    writer_.writeEndDocument();
    // Inserting only after the whole part is written keeps the offset from position() valid, as
    // nothing before it has moved.
    if (insertion_) bytes_.insert(insertion_->first, insertion_->second);
    return std::move(bytes_);
}

QString attributeValue(const QXmlStreamAttributes& attributes, const QString& qualifiedName) {
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.qualifiedName() == qualifiedName) return a.value().toString();
    }
    // A missing attribute and an empty one both give an empty string.
    return {};
}

void setAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName, const QString& value) {
    for (QXmlStreamAttribute& a : attributes) {
        if (a.qualifiedName() == qualifiedName) {
            // Replaced in place, so the attribute keeps its position in the start tag; a name not
            // found is appended at the end.
            a = QXmlStreamAttribute(qualifiedName, value);
            return;
        }
    }
    attributes.append(qualifiedName, value);
}

void removeAttribute(QXmlStreamAttributes& attributes, const QString& qualifiedName) {
    // Every attribute with that name goes, not only the first.
    attributes.removeIf([&](const QXmlStreamAttribute& a) { return a.qualifiedName() == qualifiedName; });
}
