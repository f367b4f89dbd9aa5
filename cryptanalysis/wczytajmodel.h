// Reading a model file for the key search: its compact form (zwartymodel.h)
// when one lies beside it, sound and as new, else its text. Reading is the
// front end's step, before any score: whole at once, or the compact form's
// first part first and its n-gram tables later, only for the models a
// search is to score with.
#pragma once

#include "cryptanalysis/model.h"
#include "cryptanalysis/zwartymodel.h"

#include <memory>
#include <string>

// What of a model wczytajpoczatekmodelu left to read: a compact file's
// tables, or nothing (a model read from its text, or whose tables were read).
struct resztamodelu {
    std::shared_ptr<odroczonetablice> tablice;
    std::string sciezkatekstu; // the text, which can stand in for them
};

// Reads the model at the path, its tables with it. The model is set only
// when the file is read. When the compact form of the file lies beside it,
// no older than it and made from a file of its size, and is sound, the
// model comes from there and the text is not parsed.
wczytaniemodelu wczytajmodel(const std::string &sciezka, modeljezyka &model);

// The same, but of a sound compact form only its first part: what ranking
// keys by pairs needs, while reszta holds where its tables lie.
wczytaniemodelu wczytajpoczatekmodelu(const std::string &sciezka, modeljezyka &model, resztamodelu &reszta);

// The tables that wczytajpoczatekmodelu left in reszta, which is then
// empty; nothing when it is. When the compact file is no longer the one
// first read or its tables are unsound, they come from the text if it names
// the same letters in the same order, which the pairs already ranked by took
// for their symbols. False when neither can be had: the tables then know
// nothing (every symbol equally likely), so that the model still scores,
// and whoever shows the answer is to say so.
bool doczytajtablice(modeljezyka &model, resztamodelu &reszta);
