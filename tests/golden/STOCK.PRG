
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		STOCK.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

SET PROCEDURE TO STOCK

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE ON
	SET CENTURY  ON
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	STOC_AFLAG = .F.	&&	Add Flag
	STOC_DFLAG = .F.	&&	Delete Flag

	STOCK_1 = SPACE(0)	&&	Variable for Field 1  DESCRIPT
	STOCK_2 = SPACE(0)	&&	Variable for Field 2  MAKER
	STOCK_3 = SPACE(0)	&&	Variable for Field 3  MODEL
	STOCK_4 = SPACE(0)	&&	Variable for Field 4  SERIAL
	STOCK_5 = DATE()	&&	Variable for Field 5  BOUGHT
	STOCK_6 = 0000000.00	&&	Variable for Field 6  PRICE
	STOCK_7 = 0000.	&&	Variable for Field 7  QTY
	STOCK_8 = 0000.	&&	Variable for Field 8  MINQTY
	STOCK_9 = SPACE(0)	&&	Variable for Field 9  LOCATION
	STOCK_10 = SPACE(0)	&&	Variable for Field 10 SHELF
	STOCK_11 = 0000.000	&&	Variable for Field 11 WEIGHT
	STOCK_12 = .T.  	&&	Variable for Field 12 FRAGILE
	STOCK_13 = .T.  	&&	Variable for Field 13 INSURED
	STOCK_14 = SPACE(0)	&&	Variable for Field 14 NOTES
	STOCK_15 = SPACE(0)	&&	Variable for Field 15 SUPPLIER
	STOCK_16 = SPACE(0)	&&	Variable for Field 16 CONTACT
	STOCK_17 = SPACE(0)	&&	Variable for Field 17 PHONE
	STOCK_18 = DATE()	&&	Variable for Field 18 LASTCOUNT
	STOCK_19 = SPACE(0)	&&	Variable for Field 19 COUNTEDBY
	STOCK_20 = 000000000.00	&&	Variable for Field 20 VALUE
	STOCK_21 = SPACE(0)	&&	Variable for Field 21 PARTNO

*	Programmer area SELECT
	SELECT 1
	DO STOC_FILE		&&	Open dbf and indexes
	DO STOC_MAIN		&&	Program Main Body
	SELECT STOCK
	DO STOC_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE STOC_MAIN		&&	 Main Body
	
	CLEAR
	DO STOC_SCRN		&&	Display to Screen
	STOC_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. STOC_DONE
		DO STOC_VIN	&&	Swap Var IN from dbf
		DO STOC_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | "
		MENU_SEL = "QAEDSTNBLU"

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				STOC_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO STOC_ADD

			CASE MENU_SEL = "E"
				DO STOC_EDIT

			CASE MENU_SEL = "D"
				DO STOC_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO LAST

			CASE MENU_SEL = "S"
				DO STOC_SEEK

			CASE MENU_SEL = "U"
				DO STOC_UTIL

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE STOC_FILE		&& check files exist

	IF .NOT. FILE ("STOCK.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO STOC_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("STOCK.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	USE STOCK.DBF
	IF .NOT. FILE ("STOCK.NDX")
		DO STOC_NDX
	ENDIF
	
	SET INDEX TO STOCK.NDX
	

	*******************************************************

PROCEDURE STOC_CREA		&& create dbf

	IF .NOT. FILE ("TALVENOR.DBF")
*		TALVENOR.DBF  template is  NOTHING  Special
*		It is and Structure EXTENDED : used by dbase
*		to build a new dBase iii Structure per your needs
		DO PAUSE WITH "TALVENOR.DBF TEMPLATE NOT AVAILABLE"
		QUIT
	ENDIF
	
	USE TALVENOR
	ZAP
	APPEND BLANK
	REPLACE FIELD_NAME WITH "DESCRIPT"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 40
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "MAKER"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 25
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "MODEL"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 15
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SERIAL"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 20
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "BOUGHT"
	REPLACE FIELD_TYPE WITH "D"
	REPLACE FIELD_LEN  WITH 8
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "PRICE"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 9
	REPLACE FIELD_DEC  WITH 2
	APPEND BLANK
	REPLACE FIELD_NAME WITH "QTY"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 4
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "MINQTY"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 4
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "LOCATION"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SHELF"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 3
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "WEIGHT"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 7
	REPLACE FIELD_DEC  WITH 3
	APPEND BLANK
	REPLACE FIELD_NAME WITH "FRAGILE"
	REPLACE FIELD_TYPE WITH "L"
	REPLACE FIELD_LEN  WITH 1
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "INSURED"
	REPLACE FIELD_TYPE WITH "L"
	REPLACE FIELD_LEN  WITH 1
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "NOTES"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SUPPLIER"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 30
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "CONTACT"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 30
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "PHONE"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 14
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "LASTCOUNT"
	REPLACE FIELD_TYPE WITH "D"
	REPLACE FIELD_LEN  WITH 8
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "COUNTEDBY"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 3
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "VALUE"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 11
	REPLACE FIELD_DEC  WITH 2
	APPEND BLANK
	REPLACE FIELD_NAME WITH "PARTNO"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	CREATE STOCK.DBF FROM TALVENOR.DBF
	ZAP
	USE

	*******************************************************

PROCEDURE STOC_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON STOCK->PARTNO TO STOCK.NDX
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE STOC_PACK		&& Pack if Required

	IF STOC_DFLAG		&& Delete Flag
		@ 23,00 CLEAR
		@ 24,30 SAY "Packing Deleted Records"
		PACK
		@ 23,00 CLEAR
	ENDIF

	*******************************************************

PROCEDURE STOC_SCRN		&& Screen Shell

	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** STOCK **>"
	@  2, 1 SAY "DESCRIPT    :"
	@  3, 1 SAY "MAKER       :"
	@  4, 1 SAY "MODEL       :"
	@  5, 1 SAY "SERIAL      :"
	@  6, 1 SAY "BOUGHT      :"
	@  7, 1 SAY "PRICE       :"
	@  8, 1 SAY "QTY         :"
	@  9, 1 SAY "MINQTY      :"
	@ 10, 1 SAY "LOCATION    :"
	@ 11, 1 SAY "SHELF       :"
	@ 12, 1 SAY "WEIGHT      :"
	@ 13, 1 SAY "FRAGILE     :"
	@ 14, 1 SAY "INSURED     :"
	@ 15, 1 SAY "NOTES       :"
	@ 16, 1 SAY "SUPPLIER    :"
	@ 17, 1 SAY "CONTACT     :"
	@ 18, 1 SAY "PHONE       :"
	@ 19, 1 SAY "LASTCOUNT   :"
	@ 20, 1 SAY "COUNTEDBY   :"
	@ 21, 1 SAY "VALUE       :"
	@  2,40 SAY "PARTNO      :"

	*******************************************************

PROCEDURE STOC_ADD		&& Add New Record

	DO STOC_BLNK
	STOC_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO STOC_GET
	READ
	STOC_AFLAG = .F.
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save New Record "
	IF OK
		APPEND BLANK
*		Request Locking on this Record
		IF .NOT. LOCK()
			DO PAUSE WITH "Appended Record is Locked"
		ELSE
			DO STOC_VOUT
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE STOC_EDIT		&& Edit Record

	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	DO STOC_VIN
	DO STOC_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO STOC_VOUT
	ENDIF

	*******************************************************

PROCEDURE STOC_DEL		&& Delete Record


	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	OK = .F.		&&	Delete only on a typed Y
	DO CONFIRM WITH "CONFIRM TO DELETE RECORD "
	IF OK
		DELETE
		STOC_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF

	*******************************************************

PROCEDURE STOC_SEEK		&& Index Find Routine
	DO STOC_BLNK
	DO STOC_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  2,55 GET STOCK_21	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK STOCK_21
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO STOC_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE STOC_UTIL		&& Utility routines

	UT_NAME = SPACE(13)
	MENU_OPTION = "| MainMenu | Dos | Import | Export | SDFin "
	MENU_OPTION = MENU_OPTION + "| Outsdf | Word | Report | Label |"
	MENU_SEL = "MDIESOWRL"

	DO MENU_BAR WITH MENU_OPTION , MENU_SEL

	DO CASE

		CASE MENU_SEL = "M"
			* Do Nothing Exit

		CASE MENU_SEL = "D"

			Do SERVICE
			DO STOC_SCRN

		CASE MENU_SEL = "I"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME DELIMITED
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "E"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME DELIMITED
				GO TOP
			ENDIF

		CASE MENU_SEL = "S"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME SDF
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

		CASE MENU_SEL = "O"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME SDF
				GO TOP
			ENDIF

		CASE MENU_SEL = "W"

			UT_NAME = SPACE(8)
			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM WORD EXPORT TO " + UT_NAME
			IF OK
				UT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), ".txt", ".TXT")
				COPY TO &UT_NAME DELIMITED
				UT_NAME = LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "txt", "dat", "DAT")
				SET ALTERNATE TO &UT_NAME
				SET CONSOLE OFF
				SET ALTERNATE ON
					?? TRIM("DESCRIPT    ") + ","
					?? TRIM("MAKER       ") + ","
					?? TRIM("MODEL       ") + ","
					?? TRIM("SERIAL      ") + ","
					?? TRIM("BOUGHT      ") + ","
					?? TRIM("PRICE       ") + ","
					?? TRIM("QTY         ") + ","
					?? TRIM("MINQTY      ") + ","
					?? TRIM("LOCATION    ") + ","
					?? TRIM("SHELF       ") + ","
					?? TRIM("WEIGHT      ") + ","
					?? TRIM("FRAGILE     ") + ","
					?? TRIM("INSURED     ") + ","
					?? TRIM("SUPPLIER    ") + ","
					?? TRIM("CONTACT     ") + ","
					?? TRIM("PHONE       ") + ","
					?? TRIM("LASTCOUNT   ") + ","
					?? TRIM("COUNTEDBY   ") + ","
					?? TRIM("VALUE       ") + ","
					?? TRIM("PARTNO      ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "STOCK.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "STOCK.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE STOC_GET		&& Keyboard to Variables

	@  2,15 GET STOCK_1	PICTURE "@S20"
	@  3,15 GET STOCK_2	PICTURE "@S20"
	@  4,15 GET STOCK_3	PICTURE "@S20"
	@  5,15 GET STOCK_4	PICTURE "@S20"
	@  6,15 GET STOCK_5	PICTURE "@D"
	@  7,15 GET STOCK_6	PICTURE "@B999999.99"
	@  8,15 GET STOCK_7	PICTURE "@B9999."
	@  9,15 GET STOCK_8	PICTURE "@B9999."
	@ 10,15 GET STOCK_9	PICTURE "@S20"
	@ 11,15 GET STOCK_10	PICTURE "@S20"
	@ 12,15 GET STOCK_11	PICTURE "@B999.999"
	@ 13,15 GET STOCK_12	PICTURE "@Y"
	@ 14,15 GET STOCK_13	PICTURE "@Y"
	IF .NOT. STOC_AFLAG
	@ 15,15 GET STOCK->NOTES
	ENDIF
	@ 16,15 GET STOCK_15	PICTURE "@S20"
	@ 17,15 GET STOCK_16	PICTURE "@S20"
	@ 18,15 GET STOCK_17	PICTURE "@S20"
	@ 19,15 GET STOCK_18	PICTURE "@D"
	@ 20,15 GET STOCK_19	PICTURE "@S20"
	@ 21,15 GET STOCK_20	PICTURE "@B99999999.99"
	@  2,55 GET STOCK_21	PICTURE "@S20"

	*******************************************************

PROCEDURE STOC_SAY		&& Variables to Screen

	@  2,15 SAY STOCK_1	PICTURE "@S20"
	@  3,15 SAY STOCK_2	PICTURE "@S20"
	@  4,15 SAY STOCK_3	PICTURE "@S20"
	@  5,15 SAY STOCK_4	PICTURE "@S20"
	@  6,15 SAY STOCK_5	PICTURE "@D"
	@  7,15 SAY STOCK_6	PICTURE "@B999999.99"
	@  8,15 SAY STOCK_7	PICTURE "@B9999."
	@  9,15 SAY STOCK_8	PICTURE "@B9999."
	@ 10,15 SAY STOCK_9	PICTURE "@S20"
	@ 11,15 SAY STOCK_10	PICTURE "@S20"
	@ 12,15 SAY STOCK_11	PICTURE "@B999.999"
	@ 13,15 SAY STOCK_12	PICTURE "@Y"
	@ 14,15 SAY STOCK_13	PICTURE "@Y"
*	@ 15,15 SAY STOCK->NOTES
	@ 16,15 SAY STOCK_15	PICTURE "@S20"
	@ 17,15 SAY STOCK_16	PICTURE "@S20"
	@ 18,15 SAY STOCK_17	PICTURE "@S20"
	@ 19,15 SAY STOCK_18	PICTURE "@D"
	@ 20,15 SAY STOCK_19	PICTURE "@S20"
	@ 21,15 SAY STOCK_20	PICTURE "@B99999999.99"
	@  2,55 SAY STOCK_21	PICTURE "@S20"

	*******************************************************

PROCEDURE STOC_BLNK		&& Blanks to Variables

	STOCK_1      =   SPACE(40)	&& Character Field
	STOCK_2      =   SPACE(25)	&& Character Field
	STOCK_3      =   SPACE(15)	&& Character Field
	STOCK_4      =   SPACE(20)	&& Character Field
	STOCK_5      =   DATE()		&& Date Field
	STOCK_6      =   0.00		&& Numeric Field
	STOCK_7      =   0.		&& Numeric Field
	STOCK_8      =   0.		&& Numeric Field
	STOCK_9      =   SPACE(10)	&& Character Field
	STOCK_10     =   SPACE(3 )	&& Character Field
	STOCK_11     =   0.000		&& Numeric Field
	STOCK_12     =   .T.		&& Logical Field
	STOCK_13     =   .T.		&& Logical Field
*	STOCK_14      			&& Memo Field are NOT Assigned
	STOCK_15     =   SPACE(30)	&& Character Field
	STOCK_16     =   SPACE(30)	&& Character Field
	STOCK_17     =   SPACE(14)	&& Character Field
	STOCK_18     =   DATE()		&& Date Field
	STOCK_19     =   SPACE(3 )	&& Character Field
	STOCK_20     =   0.00		&& Numeric Field
	STOCK_21     =   SPACE(10)	&& Character Field

	*******************************************************

PROCEDURE STOC_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	STOCK_1      =   STOCK->DESCRIPT
	STOCK_2      =   STOCK->MAKER
	STOCK_3      =   STOCK->MODEL
	STOCK_4      =   STOCK->SERIAL
	STOCK_5      =   STOCK->BOUGHT
	STOCK_6      =   STOCK->PRICE
	STOCK_7      =   STOCK->QTY
	STOCK_8      =   STOCK->MINQTY
	STOCK_9      =   STOCK->LOCATION
	STOCK_10     =   STOCK->SHELF
	STOCK_11     =   STOCK->WEIGHT
	STOCK_12     =   STOCK->FRAGILE
	STOCK_13     =   STOCK->INSURED
	STOCK_15     =   STOCK->SUPPLIER
	STOCK_16     =   STOCK->CONTACT
	STOCK_17     =   STOCK->PHONE
	STOCK_18     =   STOCK->LASTCOUNT
	STOCK_19     =   STOCK->COUNTEDBY
	STOCK_20     =   STOCK->VALUE
	STOCK_21     =   STOCK->PARTNO

	*******************************************************

PROCEDURE STOC_VOUT		&& Variables OUT to dbf
*				Memo Fields are Not effected

	REPLACE STOCK->DESCRIPT    WITH STOCK_1
	REPLACE STOCK->MAKER       WITH STOCK_2
	REPLACE STOCK->MODEL       WITH STOCK_3
	REPLACE STOCK->SERIAL      WITH STOCK_4
	REPLACE STOCK->BOUGHT      WITH STOCK_5
	REPLACE STOCK->PRICE       WITH STOCK_6
	REPLACE STOCK->QTY         WITH STOCK_7
	REPLACE STOCK->MINQTY      WITH STOCK_8
	REPLACE STOCK->LOCATION    WITH STOCK_9
	REPLACE STOCK->SHELF       WITH STOCK_10
	REPLACE STOCK->WEIGHT      WITH STOCK_11
	REPLACE STOCK->FRAGILE     WITH STOCK_12
	REPLACE STOCK->INSURED     WITH STOCK_13
	REPLACE STOCK->SUPPLIER    WITH STOCK_15
	REPLACE STOCK->CONTACT     WITH STOCK_16
	REPLACE STOCK->PHONE       WITH STOCK_17
	REPLACE STOCK->LASTCOUNT   WITH STOCK_18
	REPLACE STOCK->COUNTEDBY   WITH STOCK_19
	REPLACE STOCK->VALUE       WITH STOCK_20
	REPLACE STOCK->PARTNO      WITH STOCK_21

	*******************************************************

*
*		The  Following  Routines are  Generic
*		And common to Multi-database programs
*

	*******************************************************

PROCEDURE TOP		&& Top of File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO TOP

	*******************************************************

PROCEDURE NEXT		&& Next Record

	IF RECCOUNT() = 0
		DO PAUSE WITH "DataBase is Empty"
		RETURN
	ENDIF
	
	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF EOF()
		SKIP -1
	ENDIF
	SKIP
	IF EOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "Last Record  / Press Return"
		@ 24,00 CLEAR
		GOTO BOTTOM
	ENDIF

	*******************************************************

PROCEDURE BACK		&& Prior Record

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF BOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "First Record  / Press Return"
		@ 24,00 CLEAR
		GOTO TOP
	ELSE
		SKIP -1
	ENDIF

	*******************************************************

PROCEDURE LAST		&& Last Record in File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO BOTTOM

	*******************************************************

PROCEDURE MENU_BAR			&& Support Routine
PARAMETER MENU_OPTION , MENU_SEL

	@ 23,00 CLEAR
	MENU_LOCAL = " "
	DO WHILE .NOT. MENU_LOCAL$MENU_SEL
		MENU_LOCAL = " "
		@ 23,01 SAY MENU_OPTION  GET MENU_LOCAL PICTURE "!"
		READ
	ENDDO
	MENU_SEL = MENU_LOCAL

	*******************************************************

PROCEDURE PAUSE		&& Support Routine
PARAMETER MESSAGE

	IF LEN(MESSAGE) = 0
		 MESSAGE = "Press Enter to Continue"
	ENDIF
	STR_DUMMY = LEN(MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 23,79
	WAIT (SPACE(STR_DUMMY) + MESSAGE)
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE CONFIRM		&& Support Routine
PARAMETER CON_MESSAGE

	IF LEN(CON_MESSAGE) = 0
		CON_MESSAGE = "Please Confirm "
	ENDIF
	STR_DUMMY = LEN(CON_MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE "@L"
	READ

	*******************************************************

PROCEDURE SERVICE		&& Dos Service

	OK = .T.
	DO WHILE OK
		CLEAR
		M_COMMAND = SPACE(60)
		@ 0, 0 SAY "Simple Dos Service    Type EXIT to return"
		@ 2,1 GET M_COMMAND
		READ
		IF "EXIT"$(UPPER(M_COMMAND))
			OK = .F.
		ELSE
			! &M_COMMAND
		DO PAUSE WITH "Press Return to Continue "
		ENDIF
	ENDDO

	*******************************************************

PROCEDURE REPORTS		&& Report Module
PARAMETER REPORT_FRM

	IF .NOT. FILE (REPORT_FRM)
		DO PAUSE WITH "REPORT FILE " + REPORT_FRM + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		REPORT FORM &REPORT_FRM TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE LABELS		&& Labels Module
PARAMETER LABEL_LBL

	IF .NOT. FILE (LABEL_LBL)
		DO PAUSE WITH "LABEL FILE " + LABEL_LBL + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		LABEL FORM &LABEL_LBL SAMPLE TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE EXTN_NAME		&& External Name
PARAMETER UT_NAME

	@ 24,00 CLEAR
	@ 24,30 SAY "FILE NAME => " GET UT_NAME	PICTURE "!!!!!!!!!!!!"
	READ
	IF "" = TRIM(UT_NAME)
		UT_NAME = "NONAME"
	ENDIF


	*******************************************************

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  STOCK.PRG source code
