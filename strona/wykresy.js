// The page's charts, plain SVG: bars of one or two series over labels, as
// wide as their box (or wider, scrolled, when the labels need the room),
// an image with its own description for a screen reader.
"use strict";

const SVG = "http://www.w3.org/2000/svg";

function element(nazwa, atrybuty, tekst) {
  const e = document.createElementNS(SVG, nazwa);
  for (const [klucz, wartosc] of Object.entries(atrybuty || {}))
    e.setAttribute(klucz, wartosc);
  if (tekst !== undefined)
    e.textContent = tekst;
  return e;
}

// A round step for the scale's lines, about a quarter of the largest value.
function krokskali(najwiecej) {
  const surowy = najwiecej / 4;
  const potega = Math.pow(10, Math.floor(Math.log10(surowy)));
  for (const m of [1, 2, 2.5, 5, 10])
    if (m * potega >= surowy)
      return m * potega;
  return 10 * potega;
}

// o: {tytul, opis, etykiety, serie: [{nazwa, klasa, wartosci, klasy?}],
// jednostka, gorna (the top of the scale, else the largest value rounded
// up), wyroznij (the index marked below its label, or -1), znacznik (its
// mark)}. The first series is drawn wide behind, the second narrow in
// front, so that two series read apart without colour.
function rysujslupki(kontener, o) {
  const n = o.etykiety.length;
  const krok = Math.max(o.serie.length > 1 ? 22 : 16, 1);
  const lewy = 46, prawy = 8, gora = 12, dol = o.serie.length > 1 ? 62 : 44;
  const szerokosc = Math.max(kontener.clientWidth || 600, lewy + prawy + n * krok);
  const wysokosc = 230;
  const pole = wysokosc - gora - dol;
  const odstep = (szerokosc - lewy - prawy) / Math.max(n, 1);
  let najwiecej = 0;
  for (const s of o.serie)
    for (const v of s.wartosci)
      najwiecej = Math.max(najwiecej, v);
  if (!(najwiecej > 0))
    najwiecej = 1;
  // A share of a whole is drawn against the whole (o.gorna), so that a
  // confidence of 0.1% is not drawn as tall as one of 100%.
  const skala = krokskali(o.gorna || najwiecej);
  const gorna = o.gorna || Math.ceil(najwiecej / skala) * skala;
  const y = v => gora + pole - (v / gorna) * pole;

  const svg = element("svg", {
    width: szerokosc, height: wysokosc, viewBox: `0 0 ${szerokosc} ${wysokosc}`,
    role: "img", "aria-label": `${o.tytul}. ${o.opis}`,
  });
  svg.appendChild(element("title", {}, o.tytul));
  for (let v = 0; v <= gorna + 1e-9; v += skala) {
    svg.appendChild(element("line", {class: "siatka", x1: lewy, x2: szerokosc - prawy, y1: y(v), y2: y(v)}));
    const napis = (Math.round(v * 100) / 100).toString() + (o.jednostka || "");
    svg.appendChild(element("text", {x: lewy - 5, y: y(v) + 4, "text-anchor": "end", "font-size": 12}, napis));
  }
  o.serie.forEach((s, j) => {
    const waska = o.serie.length > 1 && j > 0;
    const szer = Math.max(2, odstep * (waska ? 0.42 : 0.78));
    s.wartosci.forEach((v, i) => {
      const x = lewy + i * odstep + (odstep - szer) / 2;
      const klasa = (s.klasy && s.klasy[i]) || s.klasa;
      svg.appendChild(element("rect", {class: klasa, x, y: y(v), width: szer, height: Math.max(0, y(0) - y(v))}));
    });
  });
  svg.appendChild(element("line", {class: "os", x1: lewy, x2: szerokosc - prawy, y1: y(0), y2: y(0)}));
  const co = Math.max(1, Math.ceil(22 / odstep));
  o.etykiety.forEach((e, i) => {
    if (i % co !== 0 && i !== o.wyroznij)
      return;
    const x = lewy + (i + 0.5) * odstep;
    const atrybuty = {x, y: y(0) + 16, "text-anchor": "middle", "font-size": 13};
    if (i === o.wyroznij)
      atrybuty.class = "znacznik";
    svg.appendChild(element("text", atrybuty, e));
  });
  if (o.wyroznij >= 0 && o.znacznik)
    svg.appendChild(element("text", {class: "znacznik", x: lewy + (o.wyroznij + 0.5) * odstep, y: y(0) + 32,
                                      "text-anchor": "middle", "font-size": 13}, o.znacznik));
  if (o.serie.length > 1) {
    let x = lewy;
    for (const s of o.serie) {
      svg.appendChild(element("rect", {class: s.klasa, x, y: wysokosc - 16, width: 14, height: 12}));
      const napis = element("text", {x: x + 20, y: wysokosc - 6, "font-size": 13}, s.nazwa);
      svg.appendChild(napis);
      x += 40 + s.nazwa.length * 8;
    }
  }
  // The title above, in the page's text, so that it wraps on a phone while
  // the bars scroll.
  const tytul = document.createElement("p");
  tytul.className = "tytulwykresu";
  tytul.setAttribute("aria-hidden", "true");
  tytul.textContent = o.tytul;
  const przewijany = document.createElement("div");
  przewijany.className = "przewijany";
  przewijany.appendChild(svg);
  kontener.replaceChildren(tytul, przewijany);
}
