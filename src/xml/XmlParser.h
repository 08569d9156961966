// The XML support of Tessaly in one include.
#pragma once

#include "xml/xml_document.h"
#include "xml/xml_node.h"
#include "xml/xml_text.h"
