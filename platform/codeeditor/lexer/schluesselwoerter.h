#pragma once

// Keyword lists of the built-in languages that the QScintilla lexers bring none for.
// The Basic lexers compare in lower case, so those lists are written in lower case.
namespace schluesselwoerter {

inline constexpr const char *basic =
    "and as attribute begin boolean byref byte byval call case const currency date debug declare "
    "defbool defbyte defcur defdate defdbl defint deflng defobj defsng defstr defvar dim do double "
    "each else elseif empty end enum eqv erase error event exit explicit false for friend function "
    "get global gosub goto if imp implements in integer is let lib like long loop lset me mod new "
    "next not nothing null object on option optional or paramarray preserve print private property "
    "public raiseevent redim rem resume return rset select set single static step stop string sub "
    "then to true type typeof until variant wend while with withevents xor";

inline constexpr const char *vbnet =
    "addhandler addressof alias and andalso as boolean byref byte byval call case catch cbool cbyte "
    "cchar cdate cdbl cdec char cint class clng cobj const continue csbyte cshort csng cstr ctype "
    "cuint culng cushort date decimal declare default delegate dim directcast do double each else "
    "elseif end endif enum erase error event exit false finally for friend function get gettype "
    "global gosub goto handles if implements imports in inherits integer interface is isnot let lib "
    "like long loop me mod module mustinherit mustoverride mybase myclass namespace narrowing new next "
    "not nothing notinheritable notoverridable object of on operator option optional or orelse "
    "overloads overridable overrides paramarray partial private property protected public raiseevent "
    "readonly redim rem removehandler resume return sbyte select set shadows shared short single "
    "static step stop string structure sub synclock then throw to true try trycast typeof uinteger "
    "ulong ushort using variant wend when while widening with withevents writeonly xor";

inline constexpr const char *vbscript =
    "and as byref byval call case class const dim do each else elseif empty end erase error eqv "
    "execute exit explicit false for function get goto if imp in is let like loop me mod new next not "
    "nothing null on option or preserve private property public randomize redim rem resume select set "
    "step stop sub then to true until wend while with xor";

// PHP inside markup: the hypertext lexer's own list stops at PHP 4 (no "public", "try").
inline constexpr const char *php =
    "abstract and array as break callable case catch cfunction class clone const continue declare "
    "default die do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile enum "
    "eval exit extends false final finally fn for foreach function global goto if implements include "
    "include_once instanceof insteadof interface isset list match namespace new null or parent print "
    "private protected public readonly require require_once return self static stdclass switch this "
    "throw trait true try unset use var while xor yield __class__ __dir__ __file__ __function__ "
    "__line__ __method__ __namespace__ __trait__";

inline constexpr const char *csharp =
    "abstract as base bool break byte case catch char checked class const continue decimal default "
    "delegate do double else enum event explicit extern false finally fixed float for foreach goto if "
    "implicit in int interface internal is lock long namespace new null object operator out override "
    "params private protected public readonly ref return sbyte sealed short sizeof stackalloc static "
    "string struct switch this throw true try typeof uint ulong unchecked unsafe ushort using var "
    "virtual void volatile while";

inline constexpr const char *java =
    "abstract assert boolean break byte case catch char class const continue default do double else "
    "enum extends final finally float for goto if implements import instanceof int interface long "
    "native new null package private protected public return short static strictfp super switch "
    "synchronized this throw throws transient true false try void volatile while";

inline constexpr const char *actionscript =
    "as break case catch class const continue default delete do dynamic each else extends false "
    "final finally for function get if implements import in include instanceof interface internal is "
    "native new null override package private protected public return set static super switch this "
    "throw true try typeof use var void while with Array Boolean Date Error Function Math MovieClip "
    "Number Object String XML trace undefined NaN Infinity";

inline constexpr const char *debuglog =
    "ERROR\nERR\nWARN\nWARNING\nINFO\nDEBUG\nTRACE\nFATAL\nCRITICAL\nNOTICE\nFehler\nWarnung\nHinweis";

inline constexpr const char *vrml =
    "Anchor Appearance AudioClip Background Billboard Box Collision Color ColorInterpolator Cone "
    "Coordinate CoordinateInterpolator Cylinder CylinderSensor DirectionalLight ElevationGrid Extrusion "
    "Fog FontStyle Group ImageTexture IndexedFaceSet IndexedLineSet Inline LOD Material MovieTexture "
    "NavigationInfo Normal NormalInterpolator OrientationInterpolator PixelTexture PlaneSensor "
    "PointLight PointSet PositionInterpolator ProximitySensor ScalarInterpolator Script Shape Sound "
    "Sphere SphereSensor SpotLight Switch Text TextureCoordinate TextureTransform TimeSensor "
    "TouchSensor Transform Viewpoint VisibilitySensor WorldInfo DEF USE PROTO EXTERNPROTO ROUTE TO IS "
    "TRUE FALSE NULL eventIn eventOut field exposedField children translation rotation scale "
    "geometry appearance material diffuseColor emissiveColor specularColor shininess transparency "
    "url point coordIndex";

}  // namespace schluesselwoerter
