// The compact form of a model: its finished tables as they lie in memory,
// sized to their keys, so that loading is one read and a check, no parsing.
// A first part holds what ranking keys by pairs of symbols needs (the
// letters, their counts, the calibration, the table of pairs), read alone;
// the n-gram tables after it are read in a step of their own, for the
// models a search will score with (wczytajmodel.h).
// The text NAME.ngramy stays the source; NAME.ngramyb is made from it at
// build time and read in its place while it is as new as the text.
#pragma once

#include "cryptanalysis/model.h"

#include <cstdint>
#include <memory>
#include <string>

// The compact file of a model file: its path with "b" after it.
std::string sciezkazwarta(const std::string &sciezkatekstu);

// The compact form of a model read from a text of rozmiartekstu bytes, its
// tables laid out anew by uporzadkujtablice under a fixed seed: the same
// model and text give the same bytes.
std::string zwartapostac(const modeljezyka &model, std::uint64_t rozmiartekstu);

// The model from its compact form, all of it, and the size of the text it
// was made from; false, the model untouched, unless every part is sound:
// the header, sizes that add up to the length exactly, letters a text file
// could give, pairs' log-probabilities from log(DBL_MIN) to 0, tables whose
// probes are bounded by MAKSODLEGLOSC, keys of the model's symbols and
// order, weights between 0 and 1.
bool czytajzwarty(const std::string &bajty, modeljezyka &model, std::uint64_t &rozmiartekstu);

// A compact file whose first part alone was read: its descriptor, kept
// open, and what the file was then, so that its tables are read later from
// the file checked now.
struct odroczonetablice;

// The first part of the compact form beside the model file at the path,
// when it is there, a regular file within MAKSMODELU, no older than the
// text, made from a text of its size, and sound: the model without its
// tables (model.tablice false), and where they lie; nullptr otherwise, the
// model untouched, and the text is to be read.
std::shared_ptr<odroczonetablice> wczytajpierwszaczesc(const std::string &sciezkatekstu, modeljezyka &model);

// The tables of the model whose first part wczytajpierwszaczesc read, from
// its file, checked as czytajzwarty checks them; false, the model
// untouched, when the file is no longer the one first read (its device,
// inode, size or time) or its tables are unsound.
bool czytajodroczone(const odroczonetablice &o, modeljezyka &model);
