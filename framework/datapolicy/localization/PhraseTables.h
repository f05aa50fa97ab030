/*
 * The classes differ from Translator only in the phrases their constructors load, the language
 * they report and, for some, the need for a custom font. Lookup, switching and JSON updates stay
 * in the base class. CreateTranslator builds them with make_shared, which weak_from_this in
 * SetTranslationsFromJSON relies on.
 */
#pragma once

// The built-in phrase tables of the data-policy dialogs, one class and one source file for each language.

#include "framework/datapolicy/localization/Translator.h"

namespace saltmarrow::tolvane::datapolicy {

class EN final : public Translator {
public:
    EN();
    // Must agree with the row in the prototypes table that creates this class. SwitchTranslation
    // compares this value with the requested language, and a mismatch would rebuild the table on
    // repeated requests.
    SupportedLanguage Language() const override { return SupportedLanguage::EN; }
};

class DE final : public Translator {
public:
    DE();
    SupportedLanguage Language() const override { return SupportedLanguage::DE; }
};

class ES final : public Translator {
public:
    ES();
    SupportedLanguage Language() const override { return SupportedLanguage::ES; }
};

class FR final : public Translator {
public:
    FR();
    SupportedLanguage Language() const override { return SupportedLanguage::FR; }
};

class IT final : public Translator {
public:
    IT();
    SupportedLanguage Language() const override { return SupportedLanguage::IT; }
};

class RU final : public Translator {
public:
    RU();
    SupportedLanguage Language() const override { return SupportedLanguage::RU; }
    // The base class answers false, so a table that needs another font has to override this.
    bool NeedsCustomFont() const override { return true; }
};

class JP final : public Translator {
public:
    JP();
    SupportedLanguage Language() const override { return SupportedLanguage::JP; }
    bool NeedsCustomFont() const override { return true; }
};

class KR final : public Translator {
public:
    KR();
    SupportedLanguage Language() const override { return SupportedLanguage::KR; }
    bool NeedsCustomFont() const override { return true; }
};

class CH final : public Translator {
public:
    CH();
    SupportedLanguage Language() const override { return SupportedLanguage::CH; }
    bool NeedsCustomFont() const override { return true; }
};

class CH_TW final : public Translator {
public:
    CH_TW();
    SupportedLanguage Language() const override { return SupportedLanguage::CH_TW; }
    bool NeedsCustomFont() const override { return true; }
};

} // namespace saltmarrow::tolvane::datapolicy
