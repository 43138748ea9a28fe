#include "spreadsheet/XmlErrorText.h"

namespace spreadsheet {

std::string xmlErrorText(XML_Error code)
{
    switch (code) {
    case XML_ERROR_NO_MEMORY:
        return "не хватило памяти";
    case XML_ERROR_SYNTAX:
        return "синтаксическая ошибка XML";
    case XML_ERROR_NO_ELEMENTS:
        return "нет ни одного элемента (файл пуст или оборван в начале)";
    case XML_ERROR_INVALID_TOKEN:
        return "недопустимый символ или разметка (файл не XML или не в своей кодировке)";
    case XML_ERROR_UNCLOSED_TOKEN:
        return "разметка не закрыта (файл оборван)";
    case XML_ERROR_PARTIAL_CHAR:
        return "символ оборван на середине (файл оборван или не в своей кодировке)";
    case XML_ERROR_TAG_MISMATCH:
        return "закрывающий тег не совпадает с открывающим";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return "атрибут повторяется в одном элементе";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return "текст после конца документа";
    case XML_ERROR_PARAM_ENTITY_REF:
    case XML_ERROR_INCOMPLETE_PE:
    case XML_ERROR_ENTITY_DECLARED_IN_PE:
    case XML_ERROR_SUSPEND_PE:
        return "ссылка на параметрическую сущность не принимается";
    case XML_ERROR_UNDEFINED_ENTITY:
        return "ссылка на неизвестную сущность";
    case XML_ERROR_RECURSIVE_ENTITY_REF:
        return "сущность ссылается сама на себя";
    case XML_ERROR_ASYNC_ENTITY:
        return "сущность нарушает вложенность элементов";
    case XML_ERROR_BAD_CHAR_REF:
        return "ссылка на недопустимый символ (&#…;)";
    case XML_ERROR_BINARY_ENTITY_REF:
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
    case XML_ERROR_EXTERNAL_ENTITY_HANDLING:
        return "ссылка на внешнюю сущность не принимается";
    case XML_ERROR_MISPLACED_XML_PI:
        return "объявление XML (<?xml …?>) не в начале файла";
    case XML_ERROR_UNKNOWN_ENCODING:
        return "неизвестная кодировка";
    case XML_ERROR_INCORRECT_ENCODING:
        return "кодировка в объявлении XML не совпадает с кодировкой файла";
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return "раздел CDATA не закрыт";
    case XML_ERROR_NOT_STANDALONE:
        return "документ не самостоятелен (standalone)";
    case XML_ERROR_UNBOUND_PREFIX:
        return "префикс пространства имен не объявлен";
    case XML_ERROR_UNDECLARING_PREFIX:
        return "объявление префикса пространства имен отменено";
    case XML_ERROR_XML_DECL:
        return "ошибка в объявлении XML (<?xml …?>)";
    case XML_ERROR_TEXT_DECL:
        return "ошибка в текстовом объявлении";
    case XML_ERROR_PUBLICID:
        return "недопустимые символы в публичном идентификаторе";
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI:
        return "зарезервированный префикс или пространство имен XML использованы неверно";
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return "раскрытие сущностей превышает допустимый объем";
    case XML_ERROR_NONE:
    case XML_ERROR_UNEXPECTED_STATE:
    case XML_ERROR_FEATURE_REQUIRES_XML_DTD:
    case XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING:
    case XML_ERROR_SUSPENDED:
    case XML_ERROR_NOT_SUSPENDED:
    case XML_ERROR_ABORTED:
    case XML_ERROR_FINISHED:
    case XML_ERROR_INVALID_ARGUMENT:
    case XML_ERROR_NO_BUFFER:
    case XML_ERROR_NOT_STARTED:
        break;
    }
    // The states of the parser's own use, never a fault of the file.
    return "внутренняя ошибка разбора XML (код " + std::to_string(static_cast<int>(code)) + ")";
}

}  // namespace spreadsheet
