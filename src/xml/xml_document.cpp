#include "xml/xml_document.h"

namespace tessaly {

TXml::TXml() : Nodes(nullptr) {}

std::string TXml::About(char decimalSeparator) const {
  // The class name and the version 0.13 written with two decimals.
  return std::string("TXml v0") + decimalSeparator + "13";
}

}  // namespace tessaly
